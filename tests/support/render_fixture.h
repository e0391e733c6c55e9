#pragma once

#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/world_fixture.h"

namespace bw {

/// A world with a renderer, for tests that look at pixels.
class RenderFixture : public WorldFixture {
protected:
    /// A fifth of the simulated screen.
    static constexpr int kWidth = 108, kHeight = 192;

    Picture Capture() { return renderer.Capture(kWidth, kHeight); }

    /// The colour of a world point, as a camera at the origin with the usual size sees it.
    static Color ColorAt(const Picture& picture, Vec2 world) {
        const float pixelsPerUnit = picture.height / 10.f;
        return picture.At(static_cast<int>(picture.width / 2.f + world.x * pixelsPerUnit),
                          static_cast<int>(picture.height / 2.f - world.y * pixelsPerUnit));
    }

    platform::Window window{platform::Window::Kind::Offscreen, {kWidth, kHeight}};
    Renderer renderer;
};

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

MATCHER_P(LooksLike, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) < 0.03f;
}

}  // namespace bw
