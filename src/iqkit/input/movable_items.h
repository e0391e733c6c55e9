#pragma once

#include "iqkit/feedback/marks.h"
#include "iqkit/input/drag_item.h"

// Things that can be dragged and judge nothing: covers, decoys and tools.

namespace bw {

/// Adds to either kind of drag the option of snapping back when it is let go.
template <class Drag>
class SnapsBack : public Drag {
public:
    bool stayDefault = false;
    bool isWrongShow = false;  ///< Snapping back shows the wrong-answer mark.

    static void Describe(Schema<SnapsBack>& s) {
        s.Optional("DP", &SnapsBack::home);
        s.Optional("stayDefault", &SnapsBack::stayDefault);
        s.Optional("isWrongShow", &SnapsBack::isWrongShow);
    }

protected:
    using Drag::Drag;

    void OnDrop() override {
        if (!stayDefault) return;
        this->GoHome();
        if (isWrongShow) WrongEffect::On();
    }
};

/// Follows the pointer, and can raise an event whenever it is let go.
class MovableItem : public SnapsBack<DragItem> {
public:
    MovableItem() { homeIsParent_ = true; }

    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<MovableItem>& s);

protected:
    void OnDrop() override;
};

/// Taken by any finger that lands on it while the level is in play. Every finger then moves it, each in turn,
/// so that it ends a frame under the last; a finger that lands on it takes a new grip, and any finger that
/// lifts lets it go.
class MovableItemWithTouch : public SnapsBack<TouchDragItem> {
public:
    MovableItemWithTouch() : SnapsBack(Fingers::Any) { homeIsParent_ = true; }

    void Update() override;
    /// It has been taken off its place, as of this frame.
    bool isMoving() const { return isMoving_; }

private:
    bool isMoving_ = false;
};

/// Follows the first finger only while it stays over the place where the item began.
class MovingItem : public TouchDragItem {
public:
    bool isMoving = false;  ///< It has jumped more than a slip while held.

    void Start() override;
    void Update() override;

private:
    void Follow(Vec2 position) override;

    Rect area_;
};

}  // namespace bw
