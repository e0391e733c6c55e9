/*
 * Edits a string from the keyboard while this field owns the text entry that Input keeps; focus is
 * asked of Input and not stored here. Each Update first gives up focus if it must, then applies
 * the tick's typing, then copies the text to the label, so an edit shows in the tick it is made.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/picking.h"

namespace bw {
namespace {

constexpr double kBlinkSeconds = 1;

// In UTF-8 the later bytes of a character have the form 10xxxxxx; a byte of another form begins
// one.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Pops later bytes until the character's first byte has gone too: from 61 C3 A9 it takes A9 and
// C3, and leaves 61. An empty string stays empty.
void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool wasFirstByte = StartsCharacter(text.back());
        text.pop_back();
        if (wasFirstByte) return;
    }
}

}  // namespace

BW_COMPONENT(InputField);

void InputField::Describe(Schema<InputField>& s) {
    s.Inherit<Control>();
    s.Optional("text", &InputField::text);
    s.Required("label", &InputField::label);
    s.Optional("placeholder", &InputField::placeholder);
    s.Optional("kind", &InputField::kind);
    s.Optional("characterLimit", &InputField::characterLimit).Min(1);
    s.Optional("onValueChanged", &InputField::onValueChanged);
    s.Optional("onSubmit", &InputField::onSubmit);
    s.Method("Focus", &InputField::Focus);
}

bool InputField::HasFocus() const {
    return Input::TextEntryOwner() == this;
}

void InputField::Focus() {
    if (!AcceptsInput()) return;
    Input::BeginTextEntry(*this);
    lastEdit_ = Time::RealNow();
}

void InputField::Unfocus() {
    Input::EndTextEntry(*this);
}

void InputField::OnEnable() {
    label->richText = false;
    label->wrap = false;
    Refresh();
}

void InputField::Update() {
    if (HasFocus() && (!AcceptsInput() || PressedElsewhere())) Unfocus();
    if (HasFocus()) Edit();
    Refresh();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::Edit() {
    const std::string before = text;
    Append(Input::TypedText());
    if (Input::KeyTyped(Key::Backspace)) DropLastCharacter(text);
    // Compares the whole tick's result, so a character typed and erased within one tick raises no
    // event.
    if (text != before) {
        lastEdit_ = Time::RealNow();
        onValueChanged(text);
    }
    if (Input::KeyPressed(Key::Back)) Unfocus();
    if (Input::KeyPressed(Key::Enter)) {
        // Focus goes before the event, so a handler that calls Focus() keeps it.
        Unfocus();
        onSubmit(text);
    }
}

void InputField::Append(const std::string& typed) {
    for (const char byte : typed) {
        // The limit counts characters, not bytes, and is tested only at a first byte. With a limit
        // of 16, a two-byte sixteenth character sees 15 before it and gets in whole.
        if (StartsCharacter(byte) && std::ranges::count_if(text, StartsCharacter) >= characterLimit) return;
        const bool isControl = static_cast<unsigned char>(byte) < ' ';
        const bool fitsNumber = (byte >= '0' && byte <= '9') || (byte == '-' && text.empty());
        if (kind == InputKind::Integer ? fitsNumber : !isControl) text += byte;
    }
}

bool InputField::PressedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && Ui::Pick(touch.screen) != &Owner();
    });
}

void InputField::Refresh() {
    label->text = text;
    // The caret shows for the first half second after an edit or a gain of focus, then is hidden
    // for the next half, and so on.
    label->showCaret =
        HasFocus() && std::fmod(Time::RealNow() - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2;
    if (placeholder) placeholder->SetActive(text.empty() && !HasFocus());
}

}  // namespace bw
