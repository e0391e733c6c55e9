/*
 * Turns touches on a rectangle into press and lift calls, with the level's events fired before the
 * subclass's own hooks.
 */
#include "iqlevels/n/held_item.h"

#include "engine/input/input.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

void HeldItem::Describe(Schema<HeldItem>& s) {
    s.Optional("onHold", &HeldItem::onHold);
    s.Optional("onLift", &HeldItem::onLift);
}

void HeldItem::Start() {
    // Measured once, so the area does not follow an item that moves later.
    area_ = TouchRect(Owner(), RectForm::Unscaled);
}

void HeldItem::Update() {
    if (!CanPlay()) return;
    for (const Touch& touch : LevelTouches()) {
        TapEffect::On(touch.world);
        if (!area_.Contains(touch.world)) continue;
        if (touch.phase == TouchPhase::Began) {
            isHeld_ = true;
            onHold();
            OnHold();
        } else if (touch.IsEnding()) {
            // No earlier press is asked for: a finger that slid in also counts.
            onLift();
            OnLift();
            isHeld_ = false;
        }
    }
}

}  // namespace bw
