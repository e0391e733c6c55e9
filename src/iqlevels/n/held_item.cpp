#include "iqlevels/n/held_item.h"

#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

void HeldItem::Describe(Schema<HeldItem>& s) {
    s.Optional("onHold", &HeldItem::onHold);
    s.Optional("onLift", &HeldItem::onLift);
}

void HeldItem::Start() {
    area_ = TouchRect(Owner(), RectForm::Unscaled);
}

void HeldItem::Update() {
    if (CanPlay()) RippleUnderFingers();
    const FingerHold::State state = finger_.Update(area_, CanPlay());
    if (state == FingerHold::State::Began) {
        onHold();
        OnHold();
    } else if (state == FingerHold::State::Ended) {
        onLift();
        OnLift();
    }
}

}  // namespace bw
