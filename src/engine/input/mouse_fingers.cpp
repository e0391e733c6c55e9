/*
 * Turns mouse events into finger events for the tracker. The button's finger, its mirror image and
 * the parked fingers each hold an id, and a new finger takes the lowest one that none of them has.
 * `mouseId_` is set only while a drag has a finger, whereas `pressed_` lasts until the button is
 * up, so after `Rest` the remaining movement of that press reaches no finger.
 */
#include "engine/input/mouse_fingers.h"

#include <algorithm>
#include <utility>

#include "engine/device/device.h"

namespace bw {
namespace {

using platform::MouseButton;
using platform::PointerAction;

constexpr int kMostParked = 3;

}  // namespace

void MouseFingers::Handle(const platform::MouseEvent& event) {
    const Vec2 before = std::exchange(cursor_, Vec2{event.x, event.y});
    // The parked fingers move by the same step as the cursor, so they keep their distances from
    // it.
    if (mouseId_ && carrying_) CarryParked(cursor_ - before);
    if (event.button == MouseButton::Right) {
        if (event.action != PointerAction::Down) return;
        // During a drag a right click rests its fingers; otherwise it parks one at the cursor or
        // lifts the one there.
        mouseId_ ? Rest() : ParkOrLift();
    } else if (event.action == PointerAction::Down) {
        Press();
    } else if (mouseId_) {
        tracker_.Queue(event.action, *mouseId_, cursor_);
        if (mirrorId_) tracker_.Queue(event.action, *mirrorId_, Mirrored(pivot_));
        if (event.action == PointerAction::Move) return;
        Release();
    } else if (event.action == PointerAction::Move && !pressed_ && !IsOwn(0)) {
        // Only where the pointer hovers; a finger left as 0 is where the pointer is.
        tracker_.Queue(event.action, 0, cursor_);
    } else if (event.action != PointerAction::Move) {
        // The button came up after `Rest` took its finger away: only the state is cleared, and no
        // touch ends.
        Release();
    }
}

void MouseFingers::Release() {
    pressed_ = false;
    carrying_ = false;
    mouseId_.reset();
    mirrorId_.reset();
}

void MouseFingers::Press() {
    if (pressed_) return;
    pressed_ = true;
    carrying_ = ParkedAtCursor() >= 0;
    // The id is stored before the mirror asks for one, so the two differ: with 0 parked, the mouse
    // gets 1 and the mirror 2.
    mouseId_ = FreeId();
    tracker_.Queue(PointerAction::Down, *mouseId_, cursor_);
    if (!controlHeld_) return;
    pivot_ = PivotForPress();
    mirrorId_ = FreeId();
    tracker_.Queue(PointerAction::Down, *mirrorId_, Mirrored(pivot_));
}

void MouseFingers::ParkOrLift() {
    if (const int hit = ParkedAtCursor(); hit >= 0) return Lift(hit);
    // A fourth replaces the oldest, which is lifted before the new one lands.
    if (parked_.Count() == kMostParked) Lift(0);
    // Asked for after the lift, so the freed id is used again: with 0, 1 and 2 parked, 0 goes up
    // and the new finger is 0.
    Park(FreeId(), cursor_);
    tracker_.Queue(PointerAction::Down, parked_.back().id, cursor_);
}

void MouseFingers::Rest() {
    const Vec2 mirror = Mirrored(pivot_);
    const int mouse = *std::exchange(mouseId_, std::nullopt);
    const std::optional<int> mirrorId = std::exchange(mirrorId_, std::nullopt);
    carrying_ = false;
    // No `Down` is queued, as these fingers are already down. With two parked, the mouse's finger
    // takes the third place and a mirror then pushes out the oldest.
    Park(mouse, cursor_);
    if (mirrorId) Park(*mirrorId, mirror);
}

void MouseFingers::Park(int id, Vec2 screen) {
    if (parked_.Count() == kMostParked) Lift(0);
    parked_.push_back({id, screen});
}

void MouseFingers::Lift(int index) {
    const auto finger = parked_.begin() + index;
    tracker_.Queue(PointerAction::Up, finger->id, finger->screen);
    parked_.erase(finger);
}

void MouseFingers::CarryParked(Vec2 by) {
    if (by == Vec2{}) return;
    for (Finger& finger : parked_) {
        finger.screen += by;
        tracker_.Queue(PointerAction::Move, finger.id, finger.screen);
    }
}

int MouseFingers::ParkedAtCursor() const {
    // Where parked fingers overlap, the oldest is found first.
    for (int i = 0; i < parked_.Count(); ++i) {
        if (Distance(parked_[i].screen, cursor_) <= DesktopPhone::FingerRadius()) return i;
    }
    return -1;
}

void MouseFingers::SetControl(bool held) {
    // Taken only as Ctrl goes down, and not while a mirror is in use, so that the drag under way
    // keeps its centre.
    if (held && !controlHeld_ && !mirrorId_) pivot_ = cursor_;
    controlHeld_ = held;
}

void MouseFingers::LiftParked() {
    // Ends them as `Cancel`, where a right click ends one as `Up`. The finger of a drag is left
    // alone.
    for (const Finger& finger : parked_) tracker_.Queue(PointerAction::Cancel, finger.id, finger.screen);
    parked_.clear();
}

void MouseFingers::Forget() {
    parked_.clear();
    Release();
    controlHeld_ = false;
}

bool MouseFingers::IsOwn(int id) const {
    // An empty id equals no number, so fingers that are not there never match.
    const auto hasId = [&](const Finger& finger) { return finger.id == id; };
    return mouseId_ == id || mirrorId_ == id || std::any_of(parked_.begin(), parked_.end(), hasId);
}

int MouseFingers::FreeId() const {
    int id = 0;
    while (IsOwn(id)) ++id;
    return id;
}

Vec2 MouseFingers::PivotForPress() const {
    // Two finger widths apart at the least: a pinch has room to close, and a twist has a gap to turn.
    const float least = DesktopPhone::FingerRadius() * 2;
    if (Distance(cursor_, pivot_) >= least) return pivot_;
    // Pressed where Ctrl went down, there is no way to tell: the second finger lands towards the middle of
    // the screen, where it is seen, and a drag towards it pinches.
    const float towardsMiddle = cursor_.x > Screen::Size().x / 2 ? -1.f : 1.f;
    // With a finger radius of 30 and a press at x 900 on a screen 1000 wide, the pivot is at 840
    // and the mirror lands at 780.
    return cursor_ + Vec2{towardsMiddle * least, 0};
}

List<DesktopPhone::FingerMark> MouseFingers::Marks() const {
    using Kind = DesktopPhone::FingerMark::Kind;
    List<DesktopPhone::FingerMark> marks;
    for (const Finger& finger : parked_) marks.push_back({Kind::Parked, finger.screen});
    // While Ctrl is held before a press, the marks show where the second finger would land.
    if (mirrorId_ || (controlHeld_ && !pressed_)) {
        const Vec2 pivot = mirrorId_ ? pivot_ : PivotForPress();
        marks.push_back({Kind::Pivot, pivot});
        marks.push_back({mirrorId_ ? Kind::Mirror : Kind::Preview, Mirrored(pivot)});
    }
    return marks;
}

}  // namespace bw
