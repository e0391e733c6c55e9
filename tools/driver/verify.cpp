#include "driver/verify.h"

#include "driver/commands.h"
#include "driver/gestures.h"
#include "driver/levels.h"
#include "engine/core/polygon.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "frame/flow/game_controller.h"
#include "pinpull/scenery/masonry.h"

namespace bw {
namespace {

constexpr float kIdleSeconds = 20;
/// Long enough for the screen that follows a result, where a level's last acts can still fault.
constexpr float kAftermathSeconds = 2.5f;

/// Whatever gets out of a closed room falls for ever, so it is enough to look below the room at the end.
void RequireNoLeak() {
    constexpr float kMargin = 1;
    const Ref<BackWall> room = FindComponent<BackWall>();
    if (!room || room->masonry->outline.empty()) return;
    const float floor = BoundsOf(room->masonry->outline).min.y;
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
        if (body->GetBodyType() == BodyType::Dynamic && body->Position().y < floor - kMargin)
            throw CheckFailure(fmt::format("'{}' has leaked out of the room", body->Owner().name));
    }
}

void LeaveAlone(Playtest& playtest, const Proof& proof) {
    const std::optional<Outcome> outcome = PlayMoves(playtest, {}, kIdleSeconds);
    if (outcome && outcome != proof.idle)
        throw CheckFailure(outcome == Outcome::Win ? "it wins" : "it loses");
}

void Win(Playtest& playtest, const Proof&) {
    PlayProof(playtest, Outcome::Win);
    playtest.Wait(kAftermathSeconds);
}

/// Presses whichever retry button is on offer: the lose screen's, or else the HUD's.
void Retry(Playtest& playtest) {
    Ref<Object> button;
    playtest.WaitUntil([&] { return (button = FindShown("Retry")) && IsReady(*button); }, "a retry button");
    const int attempt = GameController::Instance->playCount;
    Gesture::Tap(playtest, PressPoint(*button));
    playtest.WaitUntil([&] { return GameController::Instance->playCount != attempt; }, "the retry");
}

void LoseAndRetry(Playtest& playtest, const Proof& proof) {
    if (proof.lose) {
        PlayProof(playtest, Outcome::Lose);
        playtest.Wait(kAftermathSeconds);
    } else {
        LookAtLevel(playtest);
    }
    Retry(playtest);
    try {
        PlayProof(playtest, Outcome::Win);
    } catch (const CheckFailure& failure) {
        throw CheckFailure(fmt::format("after the retry: {}", failure.what()));
    }
}

}  // namespace

void RequireNothingHangs(Playtest& playtest) {
    // A free fall covers 0.2 in this time; a heap that only shifts does not come near.
    constexpr float kWatchSeconds = 0.2f;
    constexpr float kFall = 0.15f;
    if (!FindComponent<BackWall>()) return;
    std::vector<std::pair<Ref<Rigidbody>, float>> sleepers;
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
        if (body->GetBodyType() == BodyType::Dynamic && body->IsSimulated() && body->IsSleeping())
            sleepers.emplace_back(body, body->Position().y);
    }
    for (const auto& [body, height] : sleepers) body->WakeUp();
    Time::SetScale(1);
    playtest.Wait(kWatchSeconds);
    for (const auto& [body, height] : sleepers) {
        if (body && body->IsLive() && height - body->Position().y > kFall)
            throw CheckFailure(fmt::format("'{}' hung in the air", body->Owner().name));
    }
}

void VerifyLevel(Content& content, LevelId level, const PlaytestOptions& options, float pace) {
    const Proof proof = Proof::Of(content, level);
    const std::pair<const char*, void (*)(Playtest&, const Proof&)> trials[] = {
        {"", Win}, {"", LoseAndRetry}, {"left alone: ", LeaveAlone}};
    for (const auto& [name, trial] : trials) {
        try {
            Playtest playtest(content, options);
            playtest.pace = pace;
            playtest.OpenLevel(level);
            trial(playtest, proof);
            RequireNoLeak();
            RequireNothingHangs(playtest);
        } catch (const CheckFailure& failure) {
            throw CheckFailure(fmt::format("seed {}: {}{}", options.seed, name, failure.what()));
        }
    }
}

int VerifyCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                  const VerifyOptions& options) {
    const std::vector<uint64_t> seeds = SelectSeeds(options.seeds, context.playtest.seed);
    const auto verify = [&](const ToolContext& fresh, LevelId level) {
        PlaytestOptions playtest = fresh.playtest;
        for (const uint64_t seed : seeds) {
            playtest.seed = seed;
            VerifyLevel(fresh.content, level, playtest, options.pace);
        }
        return "ok";
    };
    return ReportLevels(context, levels, verify).Print();
}

}  // namespace bw
