/*
 * Keeps one flag and shows whichever of two optional objects matches it. A click flips the flag
 * through SetOn, which does nothing without a change, whereas SetOnWithoutNotify applies even an
 * unchanged flag to the objects.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& s) {
    s.Inherit<Button>();
    s.Optional("isOn", &Toggle::isOn_);
    s.Optional("whenOn", &Toggle::whenOn);
    s.Optional("whenOff", &Toggle::whenOff);
    s.Optional("onValueChanged", &Toggle::onValueChanged);
    s.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Clicked() {
    // Flips first, so whatever the button's click sets off finds the new state.
    SetOn(!isOn_);
    Button::Clicked();
}

}  // namespace bw
