#pragma once

#include <optional>

#include "engine/input/desktop_phone.h"
#include "engine/input/touch_tracker.h"

namespace bw {

/// Makes fingers with a mouse: the left button is a finger, a right click parks or lifts another, and a drag
/// with Ctrl held has a mirror image about the point where Ctrl went down. A drag that begins on a
/// parked finger takes all the parked ones along; a right click during a drag leaves its fingers where they
/// are, still down, so that letting go of the button lifts nothing. Each finger that lands takes the lowest
/// number that is free, as a phone numbers them, so a finger left resting stays before one that lands later.
class MouseFingers {
public:
    explicit MouseFingers(TouchTracker& tracker) : tracker_(tracker) {}

    void Handle(const platform::MouseEvent& event);
    void SetControl(bool held);
    void LiftParked();
    /// For when all touches have been cancelled.
    void Forget();

    List<DesktopPhone::FingerMark> Marks() const;

private:
    struct Finger {
        int id;
        Vec2 screen;
    };

    void Press();
    void ParkOrLift();
    /// Turns the fingers of the drag into parked ones, without lifting them.
    void Rest();
    void Park(int id, Vec2 screen);
    void Lift(int index);
    /// The left button is up again.
    void Release();
    /// Whether one of these fingers has the id.
    bool IsOwn(int id) const;
    void CarryParked(Vec2 by);
    /// The index of the parked finger under the cursor, or -1.
    int ParkedAtCursor() const;
    int FreeId() const;
    /// Never so near the cursor that the two fingers would begin too close to pinch.
    Vec2 PivotForPress() const;
    Vec2 Mirrored(Vec2 pivot) const { return pivot * 2.f - cursor_; }

    TouchTracker& tracker_;
    Vec2 cursor_;
    Vec2 pivot_;
    bool controlHeld_ = false;
    bool pressed_ = false;
    bool carrying_ = false;
    std::optional<int> mouseId_;  ///< The finger that the left button holds down.
    std::optional<int> mirrorId_;
    List<Finger> parked_;  ///< Oldest first.
};

}  // namespace bw
