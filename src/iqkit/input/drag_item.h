#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Something to drag, with a collider. It keeps the grabbed spot under the finger; a class says what letting
/// go means in `OnDrop`, and overrides the other steps only where it differs.
class DragItem : public Component {
public:
    /// Where it goes back to. A class declares it under its own name; left empty, it is where the item began,
    /// or, for a class that says so, the item's first parent.
    Ref<Object> home;

    void OnCreate() override;
    void OnDisable() override { LetGo(); }
    void OnPointerPress(const Pointer& pointer) override { Grab(pointer); }
    void OnPointerDrag(const Pointer& pointer) override { Carry(pointer); }
    void OnPointerRelease(const Pointer& pointer) override { Release(pointer); }

    bool isBeingHeld() const { return finger_.has_value(); }
    Vec2 HomePosition() const;
    void GoHome() { SetPosition(HomePosition()); }

protected:
    // The steps of a drag. The three tests default to the play gate.
    virtual bool AcceptsPress() const;
    virtual void OnGrab() {}
    virtual bool Follows() const;
    /// Every frame while it follows, with the position that keeps it under the finger.
    virtual void Follow(Vec2 position) { SetPosition(position); }
    virtual bool JudgesDrop() const;
    virtual void OnDrop() {}

    // Drop tests, on its own position.
    bool IsNear(const Object& target, float distance) const { return DistanceTo(target) < distance; }
    float DistanceTo(const Object& target) const { return Distance(Position(), target.Position()); }
    /// The index of the nearest target, or -1 when none is nearer than `distance`.
    int Nearest(const List<Ref<Object>>& targets, float distance) const;
    /// Within half a unit of the view's left or right edge, on either side of it.
    bool IsAtSideEdge() const;
    bool IsPastSideEdge() const;
    bool IsOutOfView() const;

    /// Glides to the object's position, where it stays or vanishes.
    void GlideTo(const Object& target, float seconds, bool staysVisible = true);
    /// Ends the hold without a drop.
    void LetGo() { finger_.reset(); }

    /// From its position to the finger that holds it.
    Vec2 Grip() const { return grip_; }

    // For a class that finds its finger itself.
    void Grab(const Pointer& pointer);
    void Carry(const Pointer& pointer);
    void Release(const Pointer& pointer);

    /// Without a `home`, the item goes back to its first parent rather than to where it began.
    bool homeIsParent_ = false;

private:
    std::optional<int> finger_;
    Vec2 grip_;  ///< From its position to the finger.
    Ref<Object> firstParent_;
    Vec2 firstLocalPosition_;
};

/// A DragItem that any touch beginning in its box collider's rectangle takes, whatever lies in front of it,
/// so that several things can answer the same finger.
class TouchDragItem : public DragItem {
public:
    void Update() override;
    void OnPointerPress(const Pointer&) final {}
    void OnPointerDrag(const Pointer&) final {}
    void OnPointerRelease(const Pointer&) final {}

protected:
    enum class Fingers { First, Any };
    explicit TouchDragItem(Fingers fingers = Fingers::First) : fingers_(fingers) {}

    /// By default the full rectangle, where the object is now.
    virtual Rect GrabArea() const;

private:
    Fingers fingers_;
};

}  // namespace bw
