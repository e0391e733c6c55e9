/*
 * Turns pointer events into press, drag, release and click for one finger at a time.
 * `OnPointerPress` records the finger, and every end of a press goes through `CancelPress`.
 */
#include "engine/ui/control.h"

#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_group.h"

namespace bw {
namespace {

constexpr Color kGreyedTint{0.72f, 0.72f, 0.76f, 0.7f};

}  // namespace

void Control::Describe(Schema<Control>& s) {
    s.Optional("interactable", &Control::interactable);
    s.Optional("onPress", &Control::onPress);
    s.Optional("onRelease", &Control::onRelease);
}

bool Control::AcceptsInput() const {
    if (!IsLive() || !interactable) return false;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const Ref<UiGroup> group = object->GetComponent<UiGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return true;
}

void Control::CancelPress() {
    if (!IsHeld()) return;
    // Cleared before the event, so a handler that disables the control does not raise `onRelease`
    // a second time.
    finger_.reset();
    onRelease();
}

void Control::OnPointerPress(const Pointer& pointer) {
    if (IsHeld() || !AcceptsInput()) return;
    finger_ = pointer.id;
    onPress();
    Pressed(pointer);
}

void Control::OnPointerDrag(const Pointer& pointer) {
    // While nothing is held, `finger_` is empty and equals no id.
    if (finger_ != pointer.id) return;
    if (AcceptsInput()) {
        Dragged(pointer);
    } else {
        CancelPress();
    }
}

void Control::OnPointerRelease(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    // The press ends first, so `Clicked` finds the control no longer held, and a handler of
    // `onRelease` can still prevent the click by making the control refuse input.
    CancelPress();
    const Touch* touch = Input::FindTouch(pointer.id);
    const bool cancelled = touch && touch->phase == TouchPhase::Cancelled;
    if (!cancelled && AcceptsInput() && Ui::Pick(pointer.screen) == &Owner()) Clicked();
}

void Control::Affect(Painter& painter) const {
    if (!interactable) painter.Tint(kGreyedTint);
}

Vec2 Control::LocalPoint(const Pointer& pointer) const {
    return Owner().ToWorld().Inverse().Point(Canvas::Of(Owner())->ScreenToPosition(pointer.screen));
}

}  // namespace bw
