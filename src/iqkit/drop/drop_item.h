#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

/// Something to drag to its place, where it locks and raises its event.
class DropItem : public DragItem {
public:
    bool canMove = true;
    Event<> myEvent;

    static void Describe(Schema<DropItem>& s);
    void LockMove() { canMove = false; }

protected:
    /// By default the play gate and `canMove`, for the press, the follow and the drop alike; the members that
    /// also wait for the message popup to close say so.
    bool AcceptsPress() const override;
    bool Follows() const override { return DropItem::AcceptsPress(); }
    bool JudgesDrop() const override { return DropItem::AcceptsPress(); }

    /// Locks, glides to the target and becomes its child.
    void SettleIn(Object& target, float seconds);
    /// Raises the event after that long; 0 raises it at once.
    void RaiseIn(float seconds);

private:
    Sequence RaiseLater(float seconds);
};

}  // namespace bw
