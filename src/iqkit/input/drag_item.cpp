#include "iqkit/input/drag_item.h"

#include "engine/input/input.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/host/game_manager.h"
#include "iqkit/input/fingers.h"
#include "iqkit/input/touch_rect.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/motion/move.h"

namespace bw {

void DragItem::OnCreate() {
    firstParent_ = Owner().Parent();
    firstLocalPosition_ = Owner().LocalPosition();
}

Vec2 DragItem::HomePosition() const {
    if (home) return home->Position();
    if (homeIsParent_) return firstParent_ ? firstParent_->Position() : Vec2{};
    return firstParent_ ? firstParent_->ToWorld().Point(firstLocalPosition_) : firstLocalPosition_;
}

bool DragItem::AcceptsPress() const {
    return CanPlay();
}
bool DragItem::Follows() const {
    return CanPlay();
}
bool DragItem::JudgesDrop() const {
    return CanPlay();
}

void DragItem::Grab(const Pointer& pointer) {
    if (isBeingHeld() || !IsEnabled() || !AcceptsPress()) return;
    finger_ = pointer.id;
    grip_ = pointer.world - Position();
    TapEffect::On(pointer.world);
    OnGrab();
}

void DragItem::Carry(const Pointer& pointer) {
    if (finger_ == pointer.id && Follows()) Follow(pointer.world - grip_);
}

void DragItem::Release(const Pointer& pointer) {
    Carry(pointer);  // A flick may move and lift within one frame.
    if (finger_ != pointer.id) return;
    LetGo();
    if (JudgesDrop()) OnDrop();
}

int DragItem::Nearest(const List<Ref<Object>>& targets, float distance) const {
    int nearest = -1;
    for (int i = 0; i < targets.Count(); ++i) {
        if (!IsNear(*targets[i], distance)) continue;
        nearest = i;
        distance = DistanceTo(*targets[i]);
    }
    return nearest;
}

bool DragItem::IsAtSideEdge() const {
    constexpr float kEdgeBand = 0.5f;
    return std::abs(std::abs(Position().x) - CameraScript::camSizeX()) < kEdgeBand;
}

bool DragItem::IsPastSideEdge() const {
    return std::abs(Position().x) >= CameraScript::camSizeX();
}

bool DragItem::IsOutOfView() const {
    return IsPastSideEdge() || std::abs(Position().y) >= CameraScript::camSizeY();
}

void DragItem::GlideTo(const Object& target, float seconds, bool staysVisible) {
    StartSequence(Move::MoveObjectOverSecond(Owner(), target.Position(), seconds, staysVisible));
}

Rect TouchDragItem::GrabArea() const {
    return TouchRect(Owner());
}

void TouchDragItem::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (BeginsIn(touch, GrabArea()) && (fingers_ == Fingers::Any || touch.id == Input::Touches()[0].id)) {
            // The newest finger on it takes over, which is also how a mouse hands it to a parked finger.
            if (AcceptsPress()) LetGo();
            Grab(touch);
        }
        touch.IsEnding() ? Release(touch) : Carry(touch);
    }
}

}  // namespace bw
