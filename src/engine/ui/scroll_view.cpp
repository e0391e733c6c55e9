/*
 * Turns drags, the wheel and leftover speed into one offset, from which MoveTo positions the
 * content and the scrollbar. A finger is noted in grip_ when it goes down, but moves nothing until
 * it passes the drag threshold, so a button beneath it can still be pressed. While the grip lasts
 * the wheel is ignored and nothing glides; when it ends, the measured speed carries on in Glide.
 * Jumps go through SetOffset, which clears that speed.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/picking.h"

namespace bw {
namespace {

constexpr float kDragThreshold = 24;     ///< A finger that has moved less is still pressing a button.
constexpr float kWheelStep = 160;        ///< Interface units a notch.
constexpr float kSpeedSmoothing = 0.4f;  ///< The newest tick's share of the measured speed.
constexpr float kGlideFriction = 0.94f;  ///< The share of the speed that is left after a tick.
constexpr float kSlowestGlide = 20;      ///< Interface units a second.

}  // namespace

BW_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& s) {
    s.Inherit<Control>();
    s.Required("content", &ScrollView::content);
    s.Optional("horizontal", &ScrollView::horizontal);
    s.Optional("scrollbar", &ScrollView::scrollbar);
}

float ScrollView::MaxOffset() const {
    // Squaring the axis drops its sign and leaves (1, 0) or (0, 1). Content of 900 in a view of
    // 600 gives 300; content that fits gives 0.
    return std::max(Dot(content->Size() - RectOf(Owner()).Size(), Axis() * Axis()), 0.f);
}

void ScrollView::SetOffset(float offset) {
    speed_ = 0;
    MoveTo(offset);
}

void ScrollView::ScrollTo(const Object& item) {
    // The item's position may be out of date after a change of size or children, and it is read
    // next.
    LayOut(content->Owner());
    const Vec2 middle = Owner().ToWorld().Inverse().Point(item.ToWorld().Point(RectOf(item).Centre()));
    // In a vertical view, an item 200 below the middle adds 200 to the offset, which raises the
    // content by as much.
    SetOffset(offset_ + Dot(RectOf(Owner()).Centre() - middle, Axis()));
}

void ScrollView::OnCreate() {
    if (scrollbar)
        scrollbar->onValueChanged.Add(this, [this](float value) { SetOffset(value * MaxOffset()); });
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    grip_.reset();
}

void ScrollView::Update() {
    if (!AcceptsInput()) {
        grip_.reset();
    } else if (grip_) {
        FollowFinger();
    } else {
        CatchFinger();
        FollowWheel();
    }
    // Tests the grip again because the calls above may have changed it: a glide starts in the very
    // tick in which the finger lifts.
    if (!grip_) Glide();
}

void ScrollView::Affect(Painter& painter) const {
    painter.Clip(RectOf(Owner()));
}

void ScrollView::CatchFinger() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const Object* held = GetSystem<PointerRouter>().HeldBy(touch.id);
        // Asks who holds the touch rather than where it is, so a press taken by something in front
        // of the view does not scroll it.
        if (!held || !held->IsWithin(Owner())) continue;
        // A control that uses drags itself, such as a scrollbar, keeps its finger.
        if (const Ref<Control> control = held->GetComponent<Control>(); control && control->NeedsDrags())
            continue;
        grip_ = Grip{touch.id, Dot(LocalPoint(touch), Axis())};
        speed_ = 0;
        return;
    }
}

void ScrollView::FollowFinger() {
    const Touch* touch = Input::FindTouch(grip_->id);
    if (!touch || touch->IsEnding()) {
        grip_.reset();
        return;
    }
    const float along = Dot(LocalPoint(*touch), Axis());
    const float moved = along - grip_->last;
    if (!grip_->scrolling) {
        // Returning here leaves `last` at the point of the press, so small moves add up to the
        // threshold and the content then catches up with the whole distance.
        if (std::abs(moved) < kDragThreshold || MaxOffset() == 0) return;
        grip_->scrolling = true;
        const Object* held = GetSystem<PointerRouter>().HeldBy(grip_->id);
        const Ref<Control> pressed = held ? held->GetComponent<Control>() : nullptr;
        // From here the finger scrolls, so the button beneath must not click. The view may itself
        // be the pressed control, and is left alone.
        if (pressed && pressed != this) pressed->CancelPress();
    }
    grip_->last = along;
    // Smoothing evens out jerky ticks: from rest, a finger at 1000 units a second measures 400,
    // then 640.
    speed_ = Lerp(speed_, moved / Time::kRealDelta, kSpeedSmoothing);
    MoveTo(offset_ + moved);
}

void ScrollView::FollowWheel() {
    if (Input::WheelDelta() == 0) return;
    const Object* under = Ui::Pick(Input::PointerScreen());
    if (under && under->IsWithin(Owner())) SetOffset(offset_ - Input::WheelDelta() * kWheelStep);
}

void ScrollView::Glide() {
    // Speed falls from 300 to 282 in one tick, and below 20 it becomes 0. MoveTo still runs at
    // rest, which clamps the offset again if the content has changed size.
    speed_ = std::abs(speed_) < kSlowestGlide ? 0 : speed_ * kGlideFriction;
    MoveTo(offset_ + speed_ * Time::kRealDelta);
}

void ScrollView::MoveTo(float offset) {
    const float most = MaxOffset();
    offset_ = Clamp(offset, 0.f, most);
    // Brings the content's anchor up to date first; the position along the scrolling axis is then
    // overwritten, and the other one is kept.
    content->Place();
    const Rect view = RectOf(Owner());
    const Rect inner = content->LocalRect();
    Vec2 position = content->Owner().LocalPosition();
    if (horizontal) {
        position.x = view.min.x - inner.min.x - offset_;
    } else {
        // Lines up the two top edges, then raises the content by the offset. With the view's top
        // at 300 and the content's at 450, offset 0 gives -150 and offset 300 gives 150.
        position.y = view.max.y - inner.max.y + offset_;
    }
    content->Owner().SetLocalPosition(position);
    // Content that fits leaves nothing to divide by, so the bar goes to 0.
    if (scrollbar) scrollbar->SetValueWithoutNotify(most > 0 ? offset_ / most : 0);
}

}  // namespace bw
