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
    float share = 0.5f;  ///< The picture's share of the screen's width and height; it is blurred anyway.

    static void Describe(Schema<ResizeQuadEffectController>& s);
    void LateUpdate() override;

    void RebuildRenderTexturesAll();
    /// Has the picture made anew before the next frame.
    void AboutToRebuildAll();

private:
    Camera& EffectCamera() const;
};

/// The same at the screen's full resolution.
class ResizeMeshEffectController : public ResizeQuadEffectController {
public:
    ResizeMeshEffectController() { share = 1; }
};

/// Lays the surface over everything that earlier cameras drew. It sits on the liquid camera.
class MetaballCameraEffect : public Component {
public:
    Material cutOutMaterial;

    static void Describe(Schema<MetaballCameraEffect>& s);
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace bw
