/*
 * Slides a bar between its two stops. A press can come from the bar's own object, from a listener
 * below it, or from the detector that looks under the pointer, and all of them end in
 * TouchSidePin::Press, which decides whether the bar may move. The stop index flips there, and
 * DoMove then brings the bar to that stop.
 */
#include "pinpull/pins/touch_side_pin.h"

#include <algorithm>

#include "engine/input/input.h"
#include "frame/flow/game_controller.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kVolume = 0.7f;

}  // namespace

BW_COMPONENT(TouchSidePin);
BW_COMPONENT(TouchListener);
BW_COMPONENT(MouseDectector);

void TouchSidePin::Describe(Schema<TouchSidePin>& s) {
    s.Required("rb", &TouchSidePin::rb);
    s.Required("points", &TouchSidePin::points).Count(2);
    // The minimum keeps a zero speed out, with which DoMove would never reach its stop.
    s.Optional("speed", &TouchSidePin::speed).Min(kArrived);
    s.Optional("objects", &TouchSidePin::objects);
    s.Optional("useLeft", &TouchSidePin::useLeft);
}

Vec2 TouchSidePin::Stop(int index) const {
    // Worked out anew on each call, so the stops follow a parent that has moved. Without a parent
    // the points are world positions already.
    const Ref<Object> parent = rb->Owner().Parent();
    return parent ? parent->ToWorld().Point(points[index]) : points[index];
}

void TouchSidePin::Start() {
    // The bar snaps to the nearer stop, wherever it was placed; a tie goes to stop 1.
    count_ = Distance(rb->Position(), Stop(0)) < Distance(rb->Position(), Stop(1)) ? 0 : 1;
    rb->SetPosition(Stop(count_));
}

void TouchSidePin::Press() {
    if (!GameController::Instance->canDrawPin || isMoving_) return;
    if (std::ranges::any_of(objects,
                            [](const Ref<Object>& blocker) { return blocker && blocker->IsActive(); }))
        return;
    SoundManager::Instance->PlaySFX(SFX::switchpad, kVolume);
    // isDone_ stays set from the first accepted press on, while isMoving_ turns further presses
    // away until the bar arrives.
    isMoving_ = isDone_ = true;
    count_ = 1 - count_;
    StartSequence(DoMove());
}

Sequence TouchSidePin::DoMove() {
    const Vec2 stop = Stop(count_);
    while (Distance(rb->Position(), stop) > kArrived) {
        // At a speed of 0.4, a gap of 2 units takes about five frames.
        const Vec2 next = MoveTowards(rb->Position(), stop, speed);
        if (useLeft) {
            rb->MovePosition(next);
        } else {
            rb->SetPosition(next);
        }
        co_await NextFrame();
    }
    rb->MovePosition(stop);
    isMoving_ = false;
}

void TouchListener::Press() {
    Log("HOHOHO");
    Owner().GetComponentInParent<TouchSidePin>()->Press();
}

void MouseDectector::Describe(Schema<MouseDectector>& s) {
    s.Optional("layerMask", &MouseDectector::layerMask);
}

void MouseDectector::Update() {
    if (!Input::PointerPressed() || Input::IsOverInterface()) return;
    const Ref<Collider> picked = Physics::OverlapPoint(Input::PointerWorld(), layerMask);
    if (const Ref<TouchListener> listener = picked ? picked->GetComponent<TouchListener>() : nullptr)
        listener->Press();
}

}  // namespace bw
