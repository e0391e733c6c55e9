#include "pinpull/liquid/compositors.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/quad_renderer.h"
#include "pinpull/liquid/liquid_blob.h"

namespace bw {
namespace {

/// Only a Windows desktop hands the picture over upside down; elsewhere `FlipTexture` has nothing to mend.
#if defined(_WIN32)
constexpr bool kMayFlip = true;
#else
constexpr bool kMayFlip = false;
#endif

/// Aims the liquid camera like the main one and tells the material what it sees. On a device that refuses the
/// shader, the main camera draws the plain drops instead. Returns whether there is a surface to draw.
bool FollowMainCamera(Camera& liquid, Material& material) {
    const Ref<Camera> main = Camera::Main();
    if (!main) return false;
    const uint32_t layers = liquid.cullingMask.bits;
    uint32_t& seen = main->cullingMask.bits;
    const bool draws = LiquidBlob::IsAnyShown() && material.IsSupported();
    seen = draws ? seen & ~layers : seen | layers;
    liquid.SetEnabled(draws);
    if (!draws) return false;

    liquid.Owner().SetPose(main->Position(), main->Owner().Angle());
    liquid.orthographicSize = main->orthographicSize;
    const Rect view = liquid.ViewRect();
    material.SetVector("_ViewMin", view.min);
    material.SetVector("_ViewSize", view.Size());
    material.SetColor("_Fresnel", liquid.backgroundColor);
    return true;
}

/// The surface shows only where the field is dense enough at the pixel itself, which is within some drop's
/// spot; the half-size picture blurs a spot by a texel or two round that, some 0.02 units.
constexpr float kSurfaceMargin = 0.08f;
/// The side of the cells that the drawn parts are made of: fine enough to follow the pools' shapes closely,
/// and still a few dozen rectangles, which cost nothing beside the pixels that they spare.
constexpr float kSurfaceCell = 0.05f;

/// Where the shown drops' spots lie within the view, with that margin. A picture read upside down shows them
/// mirrored, unless the device really did hand it over turned, so then both places are drawn.
std::vector<Rect> SurfaceRegions(const Rect& view, bool flipped) {
    if (ResizeQuadEffectController::coverWholeView) return {view};
    std::vector<Rect> reaches;
    for (const Ref<LiquidBlob>& blob : FindComponents<LiquidBlob>()) {
        if (!blob->IsEnabled()) continue;
        const Rect reach = blob->Reach();
        reaches.push_back({reach.min - Vec2(kSurfaceMargin), reach.max + Vec2(kSurfaceMargin)});
        if (flipped) {
            const float mirror = view.min.y + view.max.y;
            reaches.push_back({{reaches.back().min.x, mirror - reaches.back().max.y},
                               {reaches.back().max.x, mirror - reaches.back().min.y}});
        }
    }
    return CoverWithCells(reaches, view, kSurfaceCell);
}

}  // namespace

BW_COMPONENT(ResizeQuadEffectController);
BW_COMPONENT(ResizeMeshEffectController);
BW_COMPONENT(MetaballCameraEffect);

void ResizeQuadEffectController::Describe(Schema<ResizeQuadEffectController>& s) {
    s.Optional("FlipTexture", &ResizeQuadEffectController::FlipTexture);
    s.Optional("share", &ResizeQuadEffectController::share).Range(0.1f, 1);
}

void ResizeQuadEffectController::OnCreate() {
    if (!instance) instance = this;
    GetComponent<QuadRenderer>()->regions = [this](const Rect& view) {
        return SurfaceRegions(view, Flips());
    };
}

void ResizeQuadEffectController::RebuildTextures(int flipTex) {
    if (!instance) {
        for (const auto& found : FindComponents<ResizeQuadEffectController>()) {
            if (instance) {
                Destroy(&found->Owner());
            } else {
                instance = found;
            }
        }
    }
    if (flipTex == 0 || flipTex == 1) instance->FlipTexture = flipTex == 1;
    instance->RebuildRenderTexturesAll();
}

Camera& ResizeQuadEffectController::EffectCamera() const {
    return *Owner().Parent()->GetComponent<Camera>();
}

void ResizeQuadEffectController::LateUpdate() {
    if (!EffectCamera().targetTexture) RebuildRenderTexturesAll();
    QuadRenderer& quad = *GetComponent<QuadRenderer>();
    quad.SetEnabled(FollowMainCamera(EffectCamera(), quad.material));
}

bool ResizeQuadEffectController::Flips() const {
    return FlipTexture && kMayFlip;
}

void ResizeQuadEffectController::RebuildRenderTexturesAll() {
    // The surface's outline comes from the liquid camera's clear colour, which the mesh variant makes black.
    if (clearsToBlack_) EffectCamera().backgroundColor = kClear;
    QuadRenderer& quad = *GetComponent<QuadRenderer>();
    quad.texture = EffectCamera().targetTexture = RenderTexture::OfScreen(share);
    quad.material.SetFloat("_FlipTex", Flips() ? 1 : 0);
}

void ResizeQuadEffectController::AboutToRebuildAll() {
    EffectCamera().targetTexture = {};
}

void MetaballCameraEffect::Describe(Schema<MetaballCameraEffect>& s) {
    s.Required("cutOutMaterial", &MetaballCameraEffect::cutOutMaterial);
}

void MetaballCameraEffect::Restart() {
    GetComponent<Camera>()->onPicture = [this](Painter& painter, const Texture& source) {
        painter.Blit(source, &cutOutMaterial);
    };
}

void MetaballCameraEffect::OnDisable() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->onPicture = nullptr;
}

void MetaballCameraEffect::LateUpdate() {
    FollowMainCamera(*GetComponent<Camera>(), cutOutMaterial);
}

}  // namespace bw
