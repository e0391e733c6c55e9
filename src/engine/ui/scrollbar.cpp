/*
 * Converts between a value in [0, 1] and the handle's place on the bar. Both ways measure from the
 * bar's middle along Axis(), so 0.5 is the middle and the four directions share the same sums.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(Scrollbar);

void Scrollbar::Describe(Schema<Scrollbar>& s) {
    s.Inherit<Control>();
    s.Required("handle", &Scrollbar::handle);
    s.Optional("direction", &Scrollbar::direction);
    s.Optional("value", &Scrollbar::value_).Range(0, 1);
    s.Optional("onValueChanged", &Scrollbar::onValueChanged);
    s.Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping, so dragging on past an end raises no more events.
    if (value_ != before) onValueChanged(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    // A NaN kept here would spoil the handle's position and, being unequal to itself, would count
    // as a change every time.
    value_ = std::isnan(value) ? 0 : Clamp01(value);
    PlaceHandle();
}

void Scrollbar::Pressed(const Pointer& pointer) {
    const float fromHandle = Along(pointer) - (value_ - 0.5f) * Travel();
    const bool onHandle = std::abs(fromHandle) <= std::abs(Dot(handle->Size(), Axis())) / 2;
    // Keeps the finger's distance from the handle's middle, so a handle caught off centre does not
    // jump.
    grip_ = onHandle ? fromHandle : 0;
    if (!onHandle) Dragged(pointer);
}

void Scrollbar::Dragged(const Pointer& pointer) {
    // The inverse of PlaceHandle: with a travel of 200, 50 past the middle is 0.75. A handle that
    // fills the bar has no travel to divide by.
    if (Travel() > 0) SetValue((Along(pointer) - grip_) / Travel() + 0.5f);
}

Vec2 Scrollbar::Axis() const {
    switch (direction) {
        case BarDirection::TopToBottom: return {0, -1};
        case BarDirection::BottomToTop: return {0, 1};
        case BarDirection::LeftToRight: return {1, 0};
        case BarDirection::RightToLeft: return {-1, 0};
    }
    return {};
}

float Scrollbar::Travel() const {
    return std::max(Dot(RectOf(Owner()).Size() - handle->Size(), Axis() * Axis()), 0.f);
}

float Scrollbar::Along(const Pointer& pointer) const {
    return Dot(LocalPoint(pointer) - RectOf(Owner()).Centre(), Axis());
}

void Scrollbar::PlaceHandle() {
    handle->SetAnchoredPosition(Axis() * ((value_ - 0.5f) * Travel()));
}

}  // namespace bw
