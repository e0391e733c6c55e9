#pragma once

#include <functional>

#include "engine/content/decode.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace bw {

class Painter;

/// Shows the world round its object, without perspective. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// Every level fits a view of this width to height.
    static constexpr float kDesignAspect = 9.f / 16;

    float orthographicSize = 5;  ///< Half the height of the view in world units; see `HalfSize`.
    float depth = 0;             ///< Cameras draw from the lowest to the highest.
    LayerMask cullingMask;       ///< The layers that it sees.
    bool clear = true;           ///< False: draws over what the cameras before it have left.
    Color backgroundColor = kBlack;
    bool main = false;            ///< Claims to be `Main`.
    RenderTexture targetTexture;  ///< Empty: the screen.

    /// When set, the camera draws into a buffer of its own that starts as `backgroundColor`, and this puts
    /// that `source` on the target, usually with `painter.Blit(source, &material)`. Like `Drawable::Draw` it
    /// must change nothing that the game can see. Whoever sets it clears it before going away.
    std::function<void(Painter& painter, const Texture& source)> onPicture;
    float pictureShare = 1;  ///< That buffer's share of the screen's width and height.

    static void Describe(Schema<Camera>& s);

    /// The live camera that has `main` set, or else the first to draw; empty when there is none.
    static Ref<Camera> Main();
    /// The live cameras in the order in which they draw.
    static List<Ref<Camera>> All();
    /// Those, and the cameras besides a main one that are switched off, which are switched on when they have
    /// something to show: the liquid's.
    static List<Ref<Camera>> ForLookingAhead();

    /// Half the view's width and height in world units. On a screen narrower than the design the height grows
    /// beyond `orthographicSize`, so that the sides of a level are never cut off.
    Vec2 HalfSize() const;
    /// The upright rectangle round what it sees.
    Rect ViewRect() const;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec2 world) const;
    /// From the world to a target of that many pixels.
    Affine WorldToPixels(Vec2 targetSize) const;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bw
