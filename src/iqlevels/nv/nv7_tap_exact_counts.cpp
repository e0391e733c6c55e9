#include <algorithm>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/countdown_text.h"

namespace bw {

class NV7;

/// Counts its taps; one more than `ans` loses.
class NV7_Button : public HostedTapItem<NV7> {
public:
    int clickCount = 0;
    int ans = 0;
    Ref<TextDrawable> textCount;

    NV7_Button() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV7_Button>& s);

private:
    void OnTap() override;
};

/// The player taps every button exactly its number of times before the countdown ends.
class NV7 : public LevelHost {
public:
    float timeCount = 10;  ///< Seconds left.
    Ref<TextDrawable> textIme;
    List<Ref<NV7_Button>> listButton;
    Ref<Object> winObject;

    NV7()
        : LevelHost({.startWait = 0,
                     .winWait = 0.1f,
                     .loseEndsGame = false,
                     .loseWait = 0.1f,
                     .wrongMark = true,
                     .retries = true}) {}

    static void Describe(Schema<NV7>& s) {
        s.Inherit<LevelHost>();
        s.Optional("timeCount", &NV7::timeCount);
        s.Required("textIme", &NV7::textIme);
        s.Required("listButton", &NV7::listButton);
        s.Optional("winObject", &NV7::winObject);
        s.Method("Check", &NV7::Check);
    }

    void Update() override {
        if (!CanPlay()) return;
        // No floor: a countdown that the level starts below zero shows what is left as it is.
        timeCount -= Time::Delta();
        const int seconds = static_cast<int>(timeCount);
        textIme->text = StopwatchText(seconds);
        if (seconds <= 0 && !std::exchange(hasRunOut_, true)) Lose();
    }

    void Check() {
        if (std::ranges::all_of(listButton,
                                [](const auto& button) { return button->clickCount == button->ans; }))
            Win();
    }

private:
    void OnWin() override {
        if (winObject) winObject->SetActive(true);
    }

    bool hasRunOut_ = false;
};

BW_COMPONENT(NV7);
BW_COMPONENT(NV7_Button);

void NV7_Button::Describe(Schema<NV7_Button>& s) {
    s.Inherit<HostedTapItem>();
    s.Required("ans", &NV7_Button::ans).Min(0);
    s.Required("textCount", &NV7_Button::textCount);
}

void NV7_Button::OnTap() {
    textCount->text = std::to_string(++clickCount);
    clickCount > ans ? levelS->Lose() : levelS->Check();
}

}  // namespace bw
