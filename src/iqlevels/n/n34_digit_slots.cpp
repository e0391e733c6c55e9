/*
 * Keeps the typed digits as one string and redraws the row from it on each key. Key items feed
 * Get, while the clear and confirm items call Clear and Check on the same host. The answer is
 * compared as text, so 07 does not match 7.
 */
#include "iqlevels/n/n34_digit_slots.h"

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

BW_COMPONENT(N34);

void N34::Describe(Schema<N34>& s) {
    s.Inherit<LevelHost>();
    s.Optional("listText", &N34::listText);
    s.Optional("stringans", &N34::stringans);
    s.Method("Get", &N34::Get);
    s.Method("Clear", &N34::Clear);
    s.Method("Check", &N34::Check);
}

void N34::Get(int val) {
    if (std::ssize(stringval) < listText.Count()) stringval += std::to_string(val);
    int slot = listText.Count();
    // Walks from the last digit back while filling from the rightmost slot, which keeps the number
    // right-aligned: after a Clear, 1 and then 2 in four slots show two underscores, 1, 2.
    for (auto digit = stringval.rbegin(); digit != stringval.rend() && slot > 0; ++digit) {
        listText[--slot]->text = *digit;
    }
}

void N34::Clear() {
    for (const Ref<TextDrawable>& slot : listText) slot->text = '_';
    stringval.clear();
}

/// Types its digit.
class N34_Button : public HostedTapItem<N34> {
public:
    int val = 0;

    static void Describe(Schema<N34_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("val", &N34_Button::val).Min(0);
    }

private:
    void OnTap() override { levelS->Get(val); }
};
BW_COMPONENT(N34_Button);

/// Empties the slots.
class N34_ClearBtn : public HostedTapItem<N34> {
public:
    N34_ClearBtn() : HostedTapItem(Ripple::None) {}

private:
    void OnTap() override { levelS->Clear(); }
};
BW_COMPONENT(N34_ClearBtn);

/// Hands the digits in.
class N34_OKBtn : public HostedTapItem<N34, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogError("N34_okBtn: levelS null");
        levelS->Check();
    }
};
BW_COMPONENT(N34_OKBtn);

}  // namespace bw
