/*
 * Follows fingers across frames by their touch ids. An id is stored when its touch begins in the
 * level, looked up again on each later `Update`, and dropped once the touch is gone, is ending or
 * begins anew under that id.
 */
#include "iqkit/input/fingers.h"

namespace bw {

bool BeginsInLevel(const Touch& touch) {
    return touch.phase == TouchPhase::Began && !Input::IsOverInterface(touch.id);
}

bool BeginsIn(const Touch& touch, const Rect& area) {
    return area.Contains(touch.world) && BeginsInLevel(touch);
}

FingerHold::State FingerHold::Update(const Rect& area, bool mayBegin) {
    if (id_) {
        const Touch* touch = Input::FindTouch(*id_);
        // A touch that begins under this id is another finger: ours was lifted while nobody looked.
        const bool same = touch && touch->phase != TouchPhase::Began;
        // The lifting finger still updates the point, so `Travel` on the `Ended` frame reaches to
        // where it was lifted.
        if (same) point_ = touch->world;
        if (same && !touch->IsEnding()) return State::Held;
        LetGo();
        return State::Ended;
    }
    for (const Touch& touch : Input::Touches()) {
        if (!mayBegin || !BeginsIn(touch, area)) continue;
        id_ = touch.id;
        start_ = point_ = touch.world;
        return State::Began;
    }
    return State::None;
}

bool TwoFingers::Update() {
    // Erasing comes first, so a reused id leaves its old place and is added once below as the
    // newest finger. What remains was found on this tick, which is why the lookups further down
    // need no null test.
    std::erase_if(ids_, [](int id) {
        const Touch* touch = Input::FindTouch(id);
        return !touch || touch->IsEnding() || touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : Input::Touches()) {
        if (BeginsInLevel(touch)) ids_.push_back(touch.id);
    }
    const bool wasActive = std::exchange(active_, ids_.Count() >= 2);
    if (!active_) return false;

    const Touch& first = *Input::FindTouch(ids_[0]);
    const Touch& second = *Input::FindTouch(ids_[1]);
    justBegan_ =
        !wasActive || first.id != first_.id || second.id != second_.id || second.phase == TouchPhase::Began;
    // Compares the last tick's line with this one's, so it must run before `first_` and `second_`
    // are overwritten. A new pair has no earlier line and gets 0.
    turn_ = justBegan_ ? 0 : SignedAngle(second_.screen - first_.screen, second.screen - first.screen);
    first_ = first;
    second_ = second;
    if (justBegan_) {
        firstStart_ = first;
        secondStart_ = second;
    }
    return true;
}

// With 300 pixels between the fingers at the start and 220 now, this gives -80.
float TwoFingers::SpreadPixels() const {
    return Distance(first_.screen, second_.screen) - Distance(firstStart_.screen, secondStart_.screen);
}

}  // namespace bw
