/*
 * Applies queued changes to the sorted list of touches until one would hide an earlier change of
 * the same tick. That change and those behind it wait, other fingers' too, so their order holds. A
 * down, a move and an up in one poll take three ticks: `Began`, `Moved`, `Ended`.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>
#include <set>

namespace bw {

using platform::PointerAction;

void TouchTracker::CancelAll() {
    // Includes ids still in the queue, whose press may not have landed yet. A cancel for a finger
    // that is not down by then is dropped in `Apply`.
    std::set<int> ids;
    for (const Touch& touch : touches) ids.insert(touch.id);
    for (const Change& change : queue_) ids.insert(change.id);
    for (int id : ids) Queue(PointerAction::Cancel, id, {});
}

void TouchTracker::Advance() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsEnding(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
    if (!touches.empty() && touches[0].id == 0) pointer = touches[0].screen;
}

bool TouchTracker::Apply(const Change& change) {
    // The first id that is not lower: either the touch itself or the place where inserting keeps
    // the order.
    const auto place =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id >= change.id; });
    if (place == touches.end() || place->id != change.id) {
        if (change.action == PointerAction::Down) touches.insert(place, Touch{{change.id, change.screen}});
        if (change.action == PointerAction::Move && change.id == 0) pointer = change.screen;
        return true;
    }

    Touch& touch = *place;
    if (touch.phase == TouchPhase::Began || touch.IsEnding()) return false;
    if (change.action != PointerAction::Cancel && change.screen != touch.screen) {
        // Several moves in one tick add up: from x 10 to 14 to 20 gives a delta of 10.
        touch.delta += change.screen - touch.screen;
        touch.screen = change.screen;
        touch.phase = TouchPhase::Moved;
    }
    if (change.action == PointerAction::Down || change.action == PointerAction::Move) return true;
    // The move is shown first. On the next tick the same change finds the touch already in place
    // and ends it.
    if (touch.phase == TouchPhase::Moved) return false;
    touch.phase = change.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
    return true;
}

}  // namespace bw
