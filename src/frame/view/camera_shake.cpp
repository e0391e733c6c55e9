/*
 * Moves things on two levels that do not overwrite each other: zooms glide the rig's own object in
 * sequences, while shakes jolt the cameras inside it from Update. ZoomIn notes the size it starts
 * from, and ZoomOut and Restore return to that size. Restore leaves a running shake alone.
 */
#include "frame/view/camera_shake.h"

#include "engine/render/camera.h"

namespace bw {
namespace {

constexpr float kArrived = 0.03f;
// The share of the way that is left after each frame, and the change of size in units a second.
constexpr float kZoomInEase = 0.85f;
constexpr float kZoomInSpeed = 1.5f;
constexpr float kZoomOutEase = 0.9f;
constexpr float kZoomOutSpeed = 2;
constexpr float kSettleEase = 0.5f;

}  // namespace

BW_COMPONENT(CameraShake);

void CameraShake::Describe(Schema<CameraShake>& s) {
    s.Required("cams", &CameraShake::cams).MinCount(1);
    s.Method("Shake", &CameraShake::Shake);
    s.Method("ZoomOut", &CameraShake::ZoomOut);
}

void CameraShake::OnCreate() {
    Instance = this;
    defaultPos_ = cams[0]->Owner().LocalPosition();
}

float CameraShake::Size() const {
    return cams[0]->orthographicSize;
}

void CameraShake::SetSize(float size) {
    for (const Ref<Camera>& camera : cams) camera->orthographicSize = size;
}

void CameraShake::Restore() {
    // A zoom still running would move the rig again on a later frame, so it has to end before the
    // values are reset.
    StopSequences();
    SetPosition({});
    SetSize(defaultSize);
}

void CameraShake::ZoomIn(Vec2 pos, float size) {
    StartSequence(DoZoomIn(pos, size));
}

void CameraShake::ZoomOut() {
    StartSequence(DoZoomOut());
}

Sequence CameraShake::DoZoomIn(Vec2 pos, float size) {
    defaultSize = Size();
    // Position and size finish separately; the loop waits for the slower one.
    while (Size() > size || Distance(Position(), pos) > kArrived) {
        // Keeps 85% of the remaining way on each frame: 1 unit becomes 0.85, then 0.72, and 22
        // frames bring it within 0.03.
        SetPosition(Lerp(pos, Position(), kZoomInEase));
        if (Size() > size) SetSize(Size() - kZoomInSpeed * Time::Delta());
        co_await NextFrame();
    }
    SetPosition(pos);
}

Sequence CameraShake::DoZoomOut() {
    while (Size() < defaultSize || Length(Position()) > kArrived) {
        SetPosition(Position() * kZoomOutEase);
        if (Size() < defaultSize) SetSize(Size() + kZoomOutSpeed * Time::Delta());
        co_await NextFrame();
    }
    SetPosition({});
    SetSize(defaultSize);
}

void CameraShake::Shake(float power, float seconds) {
    shakePower_ = power;
    shakeTimer_ = seconds;
    isDisplaced_ = true;
}

void CameraShake::Update() {
    if (isShaking()) {
        const Vec2 jolt = CosmeticRandom().InsideUnitCircle() * shakePower_;
        for (const Ref<Camera>& camera : cams) camera->Owner().Translate(jolt);
        shakeTimer_ -= Time::Delta();
    } else if (isDisplaced_) {
        const Vec2 at = cams[0]->Owner().LocalPosition();
        isDisplaced_ = Distance(at, defaultPos_) > kArrived;
        // Halves the offset on each frame and then snaps: 0.2 becomes 0.1, 0.05 and 0.025, and the
        // next frame finds that within 0.03 and sets the resting place exactly.
        const Vec2 next = isDisplaced_ ? Lerp(at, defaultPos_, kSettleEase) : defaultPos_;
        for (const Ref<Camera>& camera : cams) camera->Owner().SetLocalPosition(next);
    }
}

}  // namespace bw
