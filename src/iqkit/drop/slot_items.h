#pragma once

#include "iqkit/drop/drop_item.h"

// Items whose drop is judged by the rectangle of a slot.

namespace bw {

class BoxCollider;

/// The slots of an item, and the test of lying in one.
class SlotItem : public DropItem {
public:
    List<Ref<BoxCollider>> listDesP;
    bool dontMoveToDes = false;  ///< It locks where it was dropped.
    bool isCallEvent = false;

    static void Describe(Schema<SlotItem>& s);
    /// Whether the point lies in the slot that was tested last.
    bool IsIn(Vec2 point) const { return tested_.Contains(point); }

protected:
    /// By default, while it is empty.
    virtual bool HasRoom(const Object& slot) const { return slot.ChildCount() == 0; }
    bool LiesIn(const BoxCollider& slot);
    /// Raises the event, if it is to be raised at all, after that long; 0 raises it at once. With `logsFlag`
    /// the log says first whether it was to be raised.
    void Report(float seconds, bool logsFlag = false) { StartSequence(ReportAfter(seconds, logsFlag)); }

private:
    Sequence ReportAfter(float seconds, bool logsFlag);

    Rect tested_;
};

/// Joins the first free slot that it is dropped in, and can then no longer be pressed.
class NV_ItemChildMovingWithBoxColliderInRightArea : public SlotItem {
public:
    NV_ItemChildMovingWithBoxColliderInRightArea() { homeIsParent_ = true; }

    bool stayDefault = false;
    bool isLockDadMove = false;  ///< A slot that can be dragged holds still during the glide.

    static void Describe(Schema<NV_ItemChildMovingWithBoxColliderInRightArea>& s);

protected:
    void OnDrop() override { TrySlots(); }
    void TrySlots();
    /// It has found its slot.
    virtual void OnPlaced();
};

/// Dropped on one of its slots, it takes that slot along as its child.
class NV_DadMoveToChildWithBoxCollider : public SlotItem {
public:
    static void Describe(Schema<NV_DadMoveToChildWithBoxCollider>& s);
    void OpenMove() { canMove = true; }
    /// Locks it, but only during play.
    void LockThisItem();

private:
    bool JudgesDrop() const override;
    void OnDrop() override;
};

}  // namespace bw
