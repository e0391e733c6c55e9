#pragma once

#include "engine/ui/button.h"

namespace bw {

/// A button that flips between on and off, and shows one of two objects for it.
class Toggle : public Button {
public:
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    Event<bool> onValueChanged;

    static void Describe(Schema<Toggle>& s);

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnEnable() override { SetOnWithoutNotify(isOn_); }

protected:
    void Clicked() override;

private:
    bool isOn_ = false;
};

}  // namespace bw
