/*
 * Gates the drag of an item on the play state and its own lock, then brings a dropped item to its
 * target and raises its event, at once or from a sequence that waits.
 */
#include "iqkit/drop/drop_item.h"

#include "iqkit/host/game_manager.h"
#include "iqkit/motion/move.h"

namespace bw {

void DropItem::Describe(Schema<DropItem>& s) {
    s.Optional("myEvent", &DropItem::myEvent);
    s.Method("LockMove", &DropItem::LockMove);
}

bool DropItem::AcceptsPress() const {
    return CanPlay() && canMove;
}

void DropItem::SettleIn(Object& target, float seconds) {
    // Locked before the glide starts, so that by default no press, follow or drop gets through on
    // the way.
    LockMove();
    StartSequence(Move::MoveObjectOverSecond(Owner(), target.Position(), seconds, true, target));
}

void DropItem::RaiseIn(float seconds) {
    if (seconds > 0) {
        StartSequence(RaiseLater(seconds));
    } else {
        myEvent();
    }
}

Sequence DropItem::RaiseLater(float seconds) {
    co_await Seconds(seconds);
    myEvent();
}

}  // namespace bw
