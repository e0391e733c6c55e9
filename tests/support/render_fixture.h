#pragma once

#include "engine/render/renderer.h"
#include "support/world_fixture.h"
#include "support/gl_context.h"

namespace bw {

/// A world with a renderer, for tests that look at pixels.
class RenderFixture : public WorldFixture {
protected:
    /// 20 pixels to a unit under a camera of the usual size.
    static constexpr int kWidth = 112, kHeight = 200;

    Picture Capture() { return renderer.Capture(kWidth, kHeight); }

    SharedGlContext context;
    Renderer renderer;
};

}  // namespace bw
