#pragma once

#include "engine/gameplay.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

// Two ways to turn the liquid camera's picture of soft spots into one surface, through a cut-out material.
// That camera follows the main one, which leaves the liquids' layers to it.

namespace bw {

/// Shows the surface on the QuadRenderer of its object, a child of the liquid camera, so that it sorts among
/// the level's sprites. Both rest while there is no liquid.
class ResizeQuadEffectController : public Component {
public:
    static inline Ref<ResizeQuadEffectController> instance;

    bool FlipTexture = false;  ///< For a Windows desktop, which hands the picture over upside down.
    float share = 0.5f;  ///< The picture's share of the screen's width and height; it is blurred anyway.
    /// Runs the surface's shader over all that the camera sees, and not only round the drops: the picture
    /// is the same, only slower. For timing one way against the other.
    static inline bool coverWholeView = false;

    static void Describe(Schema<ResizeQuadEffectController>& s);
    void OnCreate() override;
    void LateUpdate() override;

    /// Rebuilds `instance`; if that is gone the first other one takes over, and the rest are destroyed.
    /// A `flipTex` of 0 or 1 sets `FlipTexture`, any other leaves it.
    static void RebuildTextures(int flipTex);
    void RebuildRenderTexturesAll();
    /// Has the picture made anew before the next frame.
    void AboutToRebuildAll();

    /// Whether the picture is read turned over: only where `FlipTexture` asks for it and the system needs it.
    bool Flips() const;

protected:
    bool clearsToBlack_ = false;

private:
    Camera& EffectCamera() const;
};

/// The same at the screen's full resolution, over a liquid camera that it clears to transparent black.
class ResizeMeshEffectController : public ResizeQuadEffectController {
public:
    ResizeMeshEffectController() {
        share = 1;
        clearsToBlack_ = true;
    }
};

/// Lays the surface over everything that earlier cameras drew. It sits on the liquid camera.
class MetaballCameraEffect : public Component {
public:
    Material cutOutMaterial;

    static void Describe(Schema<MetaballCameraEffect>& s);
    /// Hooks itself into the camera.
    void Restart();

    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace bw
