#include <benchmark/benchmark.h>

#include "driver/darkroom.h"
#include "driver/proof.h"
#include "engine/content/content.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "frame/flow/game_controller.h"
#include "pinpull/liquid/compositors.h"
#include "pinpull/liquid/runnel_spawner.h"
#include "platform/folders.h"
#include "stopwatch.h"

namespace bw {
namespace {

constexpr platform::PixelSize kScreen{540, 960};
constexpr int kTicks = 300;
constexpr int kTicksPerPicture = 20;

/// Opens every pin-pull level once, the way the game does, and calls `visit(level, seconds)`.
template <class Visit>
void SetUpEveryLevel(Playtest& playtest, Visit visit) {
    for (const GameMode mode : {GameMode::Block, GameMode::Gold, GameMode::Halloween}) {
        for (int number = 1; number <= LevelManager::Instance->GetTotalLevel(mode); ++number) {
            if (!playtest.content.Exists(LevelPath(mode, number))) continue;
            visit(LevelId{mode, number}, SecondsOf([&] { GameController::Instance->SetUp(number, mode); }));
            playtest.Tick();
        }
    }
}

int DropsInLevel() {
    int drops = 0;
    for (const auto& emitter : FindComponents<Runnel_Spawner>()) drops += emitter->DropCount;
    return drops;
}

/// The budgets: a set-up under 50 ms; in the level with most liquid, a whole tick at most 1.5 times the time
/// inside Box2D, and at most 40 draw calls.
void PinPullBudgets(benchmark::State& state) {
    Content content(platform::ContentFolders());
    Playtest playtest(content);
    playtest.Boot();
    double slowestSetUp = 0;
    int mostDrops = 0;
    LevelId wettest{};
    SetUpEveryLevel(playtest, [&](LevelId level, double seconds) {
        slowestSetUp = std::max(slowestSetUp, seconds);
        if (DropsInLevel() > mostDrops) wettest = level;
        mostDrops = std::max(mostDrops, DropsInLevel());
    });

    // Only ticks count in which the liquid moves: at rest, Box2D has nothing to do.
    double ticks = 0, steps = 0;
    int measured = 0;
    for ([[maybe_unused]] auto run : state) {
        playtest.OpenLevel(wettest);
        Time::SetScale(Time::kPhysicsStep / Time::kRealDelta);  // One physics step in every tick.
        for (int i = 0; i < kTicks; ++i) {
            const double tick = SecondsOf([&] { playtest.Tick(); });
            const auto drops = FindComponents<MetaballParticleClass>();
            if (std::ranges::any_of(drops, [](const auto& drop) {
                    return drop->template GetComponent<Rigidbody>()->IsSleeping();
                }))
                break;
            ticks += tick;
            steps += GetSystem<PhysicsSystem>().LastStepCost() / 1000;
            ++measured;
        }
    }

    int drawCalls = 0;
    playtest.OpenLevel(wettest);
    playtest.afterTick = [&] {
        if (Time::TickCount() % kTicksPerPicture != 0) return;
        Darkroom::Shared().Capture(kScreen);
        drawCalls = std::max(drawCalls, Darkroom::Shared().renderer.Stats().drawCalls);
    };
    PlayProof(playtest, Outcome::Win);

    state.SetLabel(LevelName(wettest));
    state.counters["drops"] = mostDrops;
    state.counters["tick_ms"] = 1000 * ticks / measured;
    state.counters["ratio"] = ticks / steps;
    state.counters["draw_calls"] = drawCalls;
    state.counters["slowest_set_up_ms"] = 1000 * slowestSetUp;
}
BENCHMARK(PinPullBudgets)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A frame of the level with most liquid, 3 s in, with the surface's shader run only round the drops and, in
/// turns in the same run, over the whole view as it once was. Same pictures, so only the time differs.
void LiquidSurface(benchmark::State& state) {
    constexpr int kFrames = 20;
    Content content(platform::ContentFolders());
    Playtest playtest(content);
    playtest.OpenLevel({GameMode::Block, 93});
    playtest.Wait(3);
    double bounded = 0, whole = 0;
    const auto frame = [&](bool wholeView) {
        ResizeQuadEffectController::coverWholeView = wholeView;
        return SecondsOf([] { Darkroom::Shared().Capture(kScreen); });
    };
    frame(false);  // Builds the pictures and textures that both need.
    for ([[maybe_unused]] auto run : state) {
        for (int i = 0; i < kFrames; ++i) {
            bounded += frame(false);
            whole += frame(true);
        }
    }
    ResizeQuadEffectController::coverWholeView = false;
    // How much of the view the surface is drawn over, and in how many rectangles.
    const Rect view = Camera::Main()->ViewRect();
    const std::vector<Rect> parts =
        ResizeQuadEffectController::instance->GetComponent<QuadRenderer>()->regions(view);
    float area = 0;
    for (const Rect& part : parts) area += part.Size().x * part.Size().y;
    state.counters["surface_rects"] = static_cast<double>(parts.size());
    state.counters["surface_share_pct"] = 100 * area / (view.Size().x * view.Size().y);
    const double frames = static_cast<double>(kFrames) * static_cast<double>(state.iterations());
    state.counters["frame_ms"] = 1000 * bounded / frames;
    state.counters["whole_view_frame_ms"] = 1000 * whole / frames;
    state.counters["saving_pct"] = 100 * (1 - bounded / whole);
}
BENCHMARK(LiquidSurface)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw
