/*
 * A keypad whose keys and buttons all act on one level host. Value keys pass their string to the
 * host, which adds it to the shared text; the other buttons either empty that text or have it
 * judged against the answer. The text itself is the only record of what has been typed.
 */
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/keypad.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player keys in an answer and confirms it; a wrong one starts the level afresh.
class NV32 : public LevelHost {
public:
    Ref<TextDrawable> text;
    std::string ans;

    NV32()
        : LevelHost({.startWait = 0,
                     .winWait = 0.1f,
                     .loseEndsGame = false,
                     .loseWait = 0.1f,
                     .wrongMark = true,
                     .retries = true}) {}

    static void Describe(Schema<NV32>& s) {
        s.Inherit<LevelHost>();
        s.Required("text", &NV32::text);
        s.Required("ans", &NV32::ans);
        s.Method("Get", &NV32::Get);
        s.Method("Clear", &NV32::Clear);
        s.Method("Check", &NV32::Check);
    }

    void Get(const std::string& val) { TypeKey(*text, val, {"0", "Enter"}); }

    void Clear() {
        // Outside play the text stays as it is, so a judged answer is not wiped by a late tap.
        if (CanPlay()) text->text.clear();
    }

    void Check() {
        // Compared as strings, not numbers: "07" does not match "7". An empty entry is judged like
        // any other.
        if (CanPlay()) Judge(text->text == ans);
    }
};
BW_COMPONENT(NV32);

/// A key that types its value.
class NV32_Item : public HostedTapItem<NV32> {
public:
    std::string value;

    NV32_Item() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV32_Item>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("value", &NV32_Item::value);
    }

private:
    void OnTap() override { levelS->Get(value); }
};
BW_COMPONENT(NV32_Item);

/// The clear key, or else the one that confirms.
class NV32_Button : public HostedTapItem<NV32> {
public:
    bool clear = false;

    NV32_Button() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV32_Button>& s) {
        s.Inherit<HostedTapItem>();
        // Optional, so a button that leaves it unset confirms.
        s.Optional("clear", &NV32_Button::clear);
    }

private:
    void OnTap() override { clear ? levelS->Clear() : levelS->Check(); }
};
BW_COMPONENT(NV32_Button);

}  // namespace bw
