/*
 * Turns presses and releases into the pull of a pin. A press starts a wobble, and the release
 * judges the gesture and either shakes the picture or starts the slide. The slide ends in one of
 * two ways: the bar leaves for good, or the trigger on its leading end reports another pin and the
 * bar jams and returns home. The sequences and the trigger talk through isJam_, isMoving_ and
 * canDetect, which are reset together once the bar is home.
 */
#include "pinpull/pins/touch_pin.h"

#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kWobbleSize = 1.f / 40;
// A full wobble takes 44 frames.
constexpr float kWobblePerFrame = kPi / 22;

constexpr float kTapReach = 0.1f;
constexpr float kSwipeAngle = 45;

/// The share of the remaining way that a step of the slide leaves, at first and at last.
constexpr float kFirstKeep = 0.9f;
// A smaller share means a faster slide: from 2 units away, 0.9 leaves 1.8 and 0.82 leaves 1.64.
constexpr float kLastKeep = 0.82f;
constexpr float kClearDistance = 0.4f;
constexpr float kLeavePerStep = 0.2f;
constexpr float kLeaveSeconds = 1;

constexpr float kJamSeconds = 0.1f;
constexpr float kReturnPerStep = 0.05f;
constexpr float kHomeDistance = 0.04f;

constexpr int kShakeSteps = 20;
// Ten steps make one swing, so a shake of 20 steps holds about two.
constexpr float kShakePerStep = kPi / 5;
constexpr float kShakeDegrees = 1.5f;

}  // namespace

BW_COMPONENT(TouchPin);
BW_COMPONENT(Pin);
BW_COMPONENT(PinTouchArea);

void TouchPin::Describe(Schema<TouchPin>& s) {
    s.Required("box", &TouchPin::box);
    s.Required("from", &TouchPin::from);
    s.Required("to", &TouchPin::to);
    s.Required("pin", &TouchPin::pin);
    s.Required("pinTransform", &TouchPin::pinTransform);
    s.Optional("mat", &TouchPin::mat);
}

void TouchPin::OnPointerPress(const Pointer& pointer) {
    if (!CanActOnLevel()) return;
    isHolding_ = true;
    touchPos_ = pointer.world;
}

void TouchPin::Update() {
    if (!isHolding_) return;
    pinTransform->SetLocalScale(scaleVt_ + std::sin(wobblePhase_) * kWobbleSize);
    wobblePhase_ += kWobblePerFrame;
}

void TouchPin::OnPointerRelease(const Pointer& pointer) {
    // A press that was refused has no starting point to judge a swipe by.
    if (!CanActOnLevel() || !std::exchange(isHolding_, false)) return;
    pinTransform->SetLocalScale(scaleVt_);
    wobblePhase_ = 0;
    if (isMoving_) return;

    const Vec2 swipe = pointer.world - touchPos_;
    // Length is tested first, so a tap needs no direction. A longer swipe pulls only within 45
    // degrees of the pin's up direction; others just shake it.
    if (Length(swipe) < kTapReach || AngleBetween(Owner().Up(), swipe) < kSwipeAngle) {
        Pull();
    } else {
        StartSequence(DoShake());
    }
    CurrentMap()->OnDrag(this);
}

void TouchPin::Pull() {
    box->SetMaterial(mat);
    isMoving_ = true;
    pin->canDetect = true;
    StartSequence(DoMove());
    SoundManager::Instance->PlaySFX(SFX::dragpin);
}

Sequence TouchPin::DoMove() {
    const Vec2 target = to->Position();
    // Each step covers a share of what is left, so the bar would never quite arrive; the loop ends
    // 0.4 short and DoLeave carries on from there.
    for (float keep = kFirstKeep; Distance(box->Position(), target) > kClearDistance;
         keep = std::max(keep - Time::kPhysicsStep, kLastKeep)) {
        box->SetPosition(target + (box->Position() - target) * keep);
        // The trigger can report a jam while physics steps, so the flag is read after the wait.
        co_await NextPhysicsStep();
        if (isJam_) {
            co_await DoJam();
            co_return;
        }
    }
    co_await DoLeave();
}

Sequence TouchPin::DoJam() {
    SoundManager::Instance->PlaySFX(SFX::pinBlock);
    co_await NextFrame();
    // Not awaited, so the picture still shakes while the bar starts back.
    StartSequence(DoShake());
    co_await Seconds(kJamSeconds);
    co_await DoMoveBack();
}

Sequence TouchPin::DoLeave() {
    GetComponent<Collider>()->SetEnabled(false);
    for (const auto& area : Owner().GetComponentsInChildren<PinTouchArea>()) area->Owner().SetActive(false);
    // isMoving_ stays set on this path, so a pin that has left cannot be pulled again.
    isDone_ = true;
    for (float left = kLeaveSeconds; left > 0; left -= Time::kPhysicsStep) {
        box->Owner().Translate(Owner().Up() * kLeavePerStep);
        co_await NextPhysicsStep();
    }
    box->Owner().SetActive(false);
}

Sequence TouchPin::DoMoveBack() {
    const Vec2 home = from->Position();
    // At 0.05 a step, one unit takes about 20 steps. The last bit, up to 0.04, is closed by the
    // snap below.
    while (Distance(box->Position(), home) > kHomeDistance) {
        box->SetPosition(MoveTowards(box->Position(), home, kReturnPerStep));
        co_await NextPhysicsStep();
    }
    // Cleared only at home: until then no new pull can start, and contacts made on the way back
    // are forgotten here.
    isJam_ = isMoving_ = pin->canDetect = false;
    box->SetPosition(home);
}

Sequence TouchPin::DoShake() {
    for (int step = 0; step < kShakeSteps; ++step) {
        pinTransform->SetLocalAngle(kShakeDegrees *
                                    std::sin(kShakePerStep * static_cast<float>(std::max(step - 1, 0))));
        co_await NextPhysicsStep();
    }
    pinTransform->SetLocalAngle(0);
}

void Pin::Describe(Schema<Pin>& s) {
    s.Required("parent", &Pin::parent);
}

void Pin::OnTriggerEnter(Collider& other) {
    // A resting pin ignores contacts, and the pin's own bar does not count as an obstacle.
    if (canDetect && other.HasTag(Tags::kPin) && &other != parent)
        Owner().GetComponentInParent<TouchPin>()->Jam();
}

}  // namespace bw
