/*
 * Times drawing a frame and reading it back, with a background alone and with 1000 icons added.
 * The scene is built and captured once before timing starts; each timed pass then turns every icon
 * a little and captures again.
 */
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/gameplay.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "platform/folders.h"
#include "platform/window.h"

namespace bw {
namespace {

constexpr int kWidth = 540, kHeight = 960;

/// Whole frames of a background and that many turning icons, read back so that the GPU's time counts too.
void Sprites(benchmark::State& state) {
    // Declared before the renderer, so that it is destroyed after it.
    const platform::Window window(platform::Window::Kind::Offscreen, {kWidth, kHeight});
    Renderer renderer;
    Content content(platform::ContentFolders());
    const World world(content, 1);
    const Rect view = CreateObject("Camera")->AddComponent<Camera>()->ViewRect();

    const Ref<SpriteRenderer> background = CreateObject("Background")->AddComponent<SpriteRenderer>();
    background->sprite = Sprite::Load("backgrounds/home");
    background->drawMode = DrawMode::Cover;

    std::vector<Sprite> icons;
    for (const std::string& path : content.Files("art/ui", ".svg")) {
        const Sprite sprite = Sprite::Load(content.Asset<SpriteFile>(path).name);
        if (sprite.Name().starts_with("ui/icon_")) icons.push_back(sprite);
    }
    const Ref<Object> crowd = CreateObject("Crowd");
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<SpriteRenderer> icon = CreateObject("Icon", crowd)->AddComponent<SpriteRenderer>();
        icon->sprite = icons[i % icons.size()];
        icon->size = Vec2(0.3f, 0.3f);
        // Centres of a grid of 25 by 40 cells, which 1000 icons fill exactly: icon 0 sits at
        // (0.02, 0.0125) of the view and icon 999 at (0.98, 0.9875).
        icon->SetPosition(view.min + view.Size() * Vec2((i % 25 + 0.5f) / 25, (i / 25 + 0.5f) / 40));
    }

    // Outside the loop, so that work done only for the first picture is not timed.
    renderer.Capture(kWidth, kHeight);
    for (auto _ : state) {
        for (Object* icon : crowd->Children()) icon->Rotate(1);
        benchmark::DoNotOptimize(renderer.Capture(kWidth, kHeight));
    }
    // Read after the loop, so it describes the last capture and is not an average.
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
}
BENCHMARK(Sprites)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bw
