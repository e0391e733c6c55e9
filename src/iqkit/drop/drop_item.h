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
    bool AcceptsPress() const override;
    bool Follows() const override { return AcceptsPress(); }
    bool JudgesDrop() const override { return AcceptsPress(); }

    /// Locks, glides to the target and becomes its child.
    void SettleIn(Object& target, float seconds);
    /// Raises the event after that long; 0 raises it at once.
    void RaiseIn(float seconds);

private:
    Sequence RaiseLater(float seconds);
};

}  // namespace bw
