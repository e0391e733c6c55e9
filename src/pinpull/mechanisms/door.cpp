/*
 * Slides a gate between two layouts, each a local position with a box size and offset. Start takes
 * the placed layout as the closed one and the level's fields as the open one, applies one and
 * keeps the other as the target. The first OnActive then eases towards that target, a step at a
 * time.
 */
#include "pinpull/mechanisms/door.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace bw {
namespace {

constexpr float kArrived = 0.02f;
constexpr float kSharePerStep = 0.2f;

}  // namespace

BW_COMPONENT(Door);

void Door::Describe(Schema<Door>& s) {
    s.Optional("toPos", &Door::toPos);
    s.Optional("boxSize", &Door::boxSize);
    s.Optional("boxOffset", &Door::boxOffset);
    s.Optional("virtualDoor", &Door::virtualDoor);
    s.Optional("bars", &Door::bars);
    s.Optional("isShut", &Door::isShut);
    s.Method("OnActive", &Door::OnActive);
}

void Door::OnLoad() {
    if (!GetComponent<BoxCollider>()) throw Fault("a door needs a BoxCollider on its object");
}

void Door::Start() {
    bc_ = GetComponent<BoxCollider>();
    const Layout closed = Current();
    const Layout open{toPos, boxSize, boxOffset};
    target_ = isShut ? closed : open;
    Apply(isShut ? open : closed);
    if (virtualDoor) virtualDoor->SetActive(isShut);
}

Door::Layout Door::Current() const {
    return {Owner().LocalPosition(), bc_->Size(), bc_->Offset()};
}

void Door::Apply(const Layout& layout) {
    Owner().SetLocalPosition(layout.position);
    bc_->SetSize(layout.size);
    bc_->SetOffset(layout.offset);
    if (bars) bars->size = Vec2(layout.size.x, bars->LocalBounds().Size().y);
}

// The flag is set before the slide begins, so IsPassed turns true at once.
void Door::OnActive() {
    if (!std::exchange(isActive_, true)) StartSequence(DoAction());
}

Sequence Door::DoAction() {
    if (virtualDoor) virtualDoor->SetActive(false);
    // An opening gate stops blocking before it moves; a closing one blocks from its first step.
    bc_->SetEnabled(isShut);
    while (Distance(Owner().LocalPosition(), target_.position) > kArrived) {
        // A fifth of the remaining way goes each step: a gap of 1 becomes 0.8, then 0.64, and is
        // within kArrived after 18 steps.
        const Layout now = Current();
        Apply({Lerp(now.position, target_.position, kSharePerStep),
               Lerp(now.size, target_.size, kSharePerStep), Lerp(now.offset, target_.offset, kSharePerStep)});
        co_await NextPhysicsStep();
    }
    if (!isShut) Owner().SetActive(false);
}

}  // namespace bw
