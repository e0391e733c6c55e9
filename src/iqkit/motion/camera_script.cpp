#include "iqkit/motion/camera_script.h"

#include "engine/render/camera.h"
#include "iqkit/motion/smooth_follow.h"

namespace bw {

BW_COMPONENT(CameraScript);

void CameraScript::MakeInstance() {
    if (!instance) instance = this;
}

Vec2 CameraScript::GetCamSize() {
    const Camera& camera = *Camera::Main();
    return camera.HalfSize() * (kRestSize / camera.orthographicSize);
}

void CameraScript::SetOrthorSize(float size) {
    if (size >= 0) Camera::Main()->orthographicSize = size;
}

void CameraScript::SetCameraPosition(Vec2 point) {
    Camera::Main()->SetPosition(point);
}

void CameraScript::RunCam(float from, float to, float time) {
    SetOrthorSize(from);
    ZoomTo(to, time);
}

void CameraScript::ResetCam() {
    StopSequences();
    StopFollow();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;  // The scene is closing.
    for (const Ref<SmoothFollow>& follower : camera->Owner().GetComponents<SmoothFollow>()) {
        follower->SetEnabled(false);
        Destroy(follower.Get());
    }
    camera->Owner().SetLocalPosition({});
    camera->orthographicSize = kRestSize;
}

// A zoom to the size that the camera already has is over at once, and leaves other zooms alone.
Sequence CameraScript::DoZoom(float target, float time) {
    float size = Camera::Main()->orthographicSize;
    for (float elapsed = 0; size != target; elapsed += Time::Delta()) {
        size = Lerp(size, target, time > 0 ? elapsed / time : 1.f);
        SetOrthorSize(size);
        co_await NextFrame();
    }
}

Sequence CameraScript::DoMove(Vec2 target, float time) {
    constexpr float kArrived = 0.1f;
    Vec2 point = Camera::Main()->Position();
    for (float elapsed = 0; elapsed < time && Distance(point, target) > kArrived; elapsed += Time::Delta()) {
        point = Lerp(point, target, elapsed / time);
        SetCameraPosition(point);
        co_await NextFrame();
    }
    SetCameraPosition(target);
}

Sequence CameraScript::DoFollow(Ref<Object> target, float speed) {
    constexpr float kDefaultSpeed = 0.02f;
    const float share = speed == 0 ? kDefaultSpeed : speed;
    Vec2 point = Camera::Main()->Position();
    // It eases its own running point, so that a move or a shake beside it does not throw it off its course.
    for (canFollow_ = true; canFollow_ && target;) {
        point = Lerp(point, target->Position(), share);
        SetCameraPosition(point);
        co_await NextFrame();
    }
}

}  // namespace bw
