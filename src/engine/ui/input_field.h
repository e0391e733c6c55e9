#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bw {

/// What the player may type. `Integer` is digits after an optional minus sign.
BW_ENUM(InputKind, Any, Integer);

/// One line of text that the player types. A tap gives it the keyboard, until Enter or a press elsewhere.
class InputField : public Control {
public:
    std::string text;  ///< UTF-8. Code may set it at any time; that raises no event.
    Ref<Text> label;
    Ref<Object> placeholder;  ///< Shown while the field is empty and not being edited.
    InputKind kind = InputKind::Any;
    int characterLimit = 16;
    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;  ///< On Enter.

    static void Describe(Schema<InputField>& s);

    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    void Clicked() override { Focus(); }

private:
    void Edit();
    void Append(const std::string& typed);
    bool PressedElsewhere() const;
    void Refresh();

    double lastEdit_ = 0;  ///< The caret's blinking starts afresh from here.
};

}  // namespace bw
