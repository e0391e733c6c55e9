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

Sequence CameraScript::DoZoom(float target, float time) {
    float size = Camera::Main()->orthographicSize;
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        size = Lerp(size, target, elapsed / time);
        SetOrthorSize(size);
        co_await NextFrame();
    }
    SetOrthorSize(target);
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
    for (canFollow_ = true; canFollow_ && target;) {
        SetCameraPosition(
            Lerp(Camera::Main()->Position(), target->Position(), speed == 0 ? kDefaultSpeed : speed));
        co_await NextFrame();
    }
}

}  // namespace bw
