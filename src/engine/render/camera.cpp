/*
 * Keeps two lists of cameras for the current world, the loaded and the live, and converts points
 * between world, viewport and screen. Loading fills one list; enabling and disabling keep the
 * other, from which the main camera and the drawing order are worked out afresh at each call. The
 * conversions all rest on `HalfSize` and on the position and angle of the camera's object.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/render/geometry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world_local.h"

namespace bw {
namespace {

constexpr float kMinSize = 0.01f;

// In the order in which they were enabled, which settles ties of depth.
WorldLocal<List<Ref<Camera>>> liveCameras;
/// Every camera read from content, live or not, while it lasts.
WorldLocal<List<Ref<Camera>>> loadedCameras;

}  // namespace

BW_COMPONENT(Camera);

void Camera::Describe(Schema<Camera>& s) {
    s.Optional("orthographicSize", &Camera::orthographicSize).Min(kMinSize);
    s.Optional("depth", &Camera::depth);
    s.Optional("cullingMask", &Camera::cullingMask);
    s.Optional("clear", &Camera::clear);
    s.Optional("backgroundColor", &Camera::backgroundColor);
    s.Optional("main", &Camera::main);
    s.Optional("pictureShare", &Camera::pictureShare).Range(0.05f, 1);
}

void Camera::OnLoad() {
    loadedCameras->push_back(this);
}

void Camera::OnEnable() {
    liveCameras->push_back(this);
}

void Camera::OnDisable() {
    liveCameras->Remove(this);
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : *liveCameras) {
        if (camera->main) return camera;
        // The strict comparison lets the camera enabled first win a tie, as the stable sort in
        // `All` does.
        if (!first || camera->depth < first->depth) first = camera;
    }
    return first;
}

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> cameras = *liveCameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

List<Ref<Camera>> Camera::ForLookingAhead() {
    List<Ref<Camera>>& loaded = *loadedCameras;
    // Nothing takes a camera off this list when it goes, so empty references are dropped here,
    // before the loop below follows them.
    std::erase_if(loaded, [](const Ref<Camera>& camera) { return !camera; });
    List<Ref<Camera>> cameras = *liveCameras;
    for (const Ref<Camera>& camera : loaded) {
        if (!camera->IsEnabled() && !camera->main) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Vec2 Camera::HalfSize() const {
    const Vec2 screen = Screen::Size();
    const float aspect = screen.x > 0 && screen.y > 0 ? screen.x / screen.y : kDesignAspect;
    // At an aspect of 0.5 the factor is 0.5625 / 0.5 = 1.125: a size of 5 gives a half height of
    // 5.625 and a half width of 2.8125, just as wide as at the design aspect. Wider screens keep
    // the factor 1 and see more at the sides.
    const float halfHeight = std::max(orthographicSize, kMinSize) * std::max(1.f, kDesignAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Rect Camera::ViewRect() const {
    return BoundsOf(Rect{{0, 0}, {1, 1}}, WorldToPixels({1, 1}).Inverse());
}

// The lower limit of one pixel avoids a division by zero while the screen has no size.
Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld(screen / Max(Screen::Size(), {1, 1}));
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Screen::Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return Position() + Rotated((viewport * 2.f - 1.f) * HalfSize(), Owner().Angle());
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return WorldToPixels({1, 1}).Point(world);
}

Affine Camera::WorldToPixels(Vec2 targetSize) const {
    // The scale is fixed at one, so scaling the camera's object does not zoom the view.
    const Affine toCamera = Affine::FromPose(Position(), Owner().Angle(), {1, 1}).Inverse();
    return Stretching({-HalfSize(), HalfSize()}, {{0, 0}, targetSize}) * toCamera;
}

}  // namespace bw
