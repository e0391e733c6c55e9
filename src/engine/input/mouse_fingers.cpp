#include "engine/input/mouse_fingers.h"

#include <algorithm>
#include <utility>

namespace bw {
namespace {

using platform::MouseButton;
using platform::PointerAction;

constexpr int kMostParked = 3;

}  // namespace

void MouseFingers::Handle(const platform::MouseEvent& event) {
    const Vec2 before = std::exchange(cursor_, Vec2{event.x, event.y});
    if (pressed_ && carrying_) CarryParked(cursor_ - before);
    if (event.button == MouseButton::Right) {
        if (event.action == PointerAction::Down) ParkOrLift();
    } else if (event.action == PointerAction::Down) {
        Press();
    } else {
        tracker_.Queue(event.action, 0, cursor_);
        if (mirrorId_) tracker_.Queue(event.action, *mirrorId_, Mirrored(pivot_));
        if (event.action == PointerAction::Move) return;
        pressed_ = false;
        mirrorId_.reset();
    }
}

void MouseFingers::Press() {
    if (pressed_) return;
    pressed_ = true;
    carrying_ = ParkedAtCursor() >= 0;
    tracker_.Queue(PointerAction::Down, 0, cursor_);
    if (!controlHeld_) return;
    pivot_ = PivotForPress();
    mirrorId_ = FreeId();
    tracker_.Queue(PointerAction::Down, *mirrorId_, Mirrored(pivot_));
}

void MouseFingers::ParkOrLift() {
    const auto lift = [&](auto finger) {
        tracker_.Queue(PointerAction::Up, finger->id, finger->screen);
        parked_.erase(finger);
    };
    if (const int hit = ParkedAtCursor(); hit >= 0) return lift(parked_.begin() + hit);
    if (parked_.Count() == kMostParked) lift(parked_.begin());
    parked_.push_back({FreeId(), cursor_});
    tracker_.Queue(PointerAction::Down, parked_.back().id, cursor_);
}

void MouseFingers::CarryParked(Vec2 by) {
    if (by == Vec2{}) return;
    for (Finger& finger : parked_) {
        finger.screen += by;
        tracker_.Queue(PointerAction::Move, finger.id, finger.screen);
    }
}

int MouseFingers::ParkedAtCursor() const {
    for (int i = 0; i < parked_.Count(); ++i) {
        if (Distance(parked_[i].screen, cursor_) <= DesktopPhone::FingerRadius()) return i;
    }
    return -1;
}

void MouseFingers::SetControl(bool held) {
    if (held && !controlHeld_ && !mirrorId_) pivot_ = cursor_;
    controlHeld_ = held;
}

void MouseFingers::LiftParked() {
    for (const Finger& finger : parked_) tracker_.Queue(PointerAction::Cancel, finger.id, finger.screen);
    parked_.clear();
}

void MouseFingers::Forget() {
    parked_.clear();
    mirrorId_.reset();
    pressed_ = false;
    controlHeld_ = false;
}

int MouseFingers::FreeId() const {
    int id = 1;
    const auto hasId = [&](const Finger& finger) { return finger.id == id; };
    while (mirrorId_ == id || std::any_of(parked_.begin(), parked_.end(), hasId)) ++id;
    return id;
}

Vec2 MouseFingers::PivotForPress() const {
    const float least = DesktopPhone::FingerRadius() / 2;
    if (Distance(cursor_, pivot_) >= least) return pivot_;
    const Vec2 away = Normalized(pivot_ - cursor_);
    return cursor_ + (away == Vec2{} ? Vec2{-1, 0} : away) * least;
}

List<DesktopPhone::FingerMark> MouseFingers::Marks() const {
    using Kind = DesktopPhone::FingerMark::Kind;
    List<DesktopPhone::FingerMark> marks;
    for (const Finger& finger : parked_) marks.push_back({Kind::Parked, finger.screen});
    if (mirrorId_ || (controlHeld_ && !pressed_)) {
        const Vec2 pivot = mirrorId_ ? pivot_ : PivotForPress();
        marks.push_back({Kind::Pivot, pivot});
        marks.push_back({mirrorId_ ? Kind::Mirror : Kind::Preview, Mirrored(pivot)});
    }
    return marks;
}

}  // namespace bw
