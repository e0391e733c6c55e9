/*
 * Runs a countdown against a typed code. Opening the level fills the clock, which starts to drain
 * after a short grace, and Update loses the level when it reaches zero. A tapped button passes its
 * value through Get into the text field, and CheckAuto then decides whether the text goes on to be
 * judged. Losing fires the bomb event.
 */
#include <algorithm>
#include <string>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/keypad.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player types a code, judged key by key, before a bomb's countdown ends.
class N75 : public LevelHost {
public:
    Ref<TextDrawable> textField;
    Ref<TextDrawable> timeCount;
    std::string answer;
    float timeBoom = 0;     ///< Seconds.
    bool autoFail = false;  ///< A wrong code of full length loses at once.
    Event<> bomb;           ///< Sets the bomb off.

    N75() : LevelHost({.startWait = 0, .winWait = 0.1f, .loseWait = 0.2f, .retries = true}) {}

    static void Describe(Schema<N75>& s) {
        s.Inherit<LevelHost>();
        s.Required("textField", &N75::textField);
        s.Optional("timeCount", &N75::timeCount);
        s.Required("answer", &N75::answer);
        s.Required("timeBoom", &N75::timeBoom).Min(0);
        s.Optional("autoFail", &N75::autoFail);
        s.Required("bomb", &N75::bomb);
        s.Method("Get", &N75::Get);
        s.Method("CheckAuto", &N75::CheckAuto);
        s.Method("Check", &N75::Check);
    }

    void Update() override {
        if (!canCount_ || !CanPlay()) return;
        // The clamp makes the exact test for 0 below reliable, however far the last frame
        // overshoots.
        time_ = std::max(0.f, time_ - Time::Delta());
        if (time_ == 0) {
            canCount_ = false;
            Lose();
        }
        // The cast drops the fraction: 2.9 shows as 2, and 0 shows during the last second before
        // the loss.
        if (timeCount) timeCount->text = std::to_string(static_cast<int>(time_));
    }

    void Get(const std::string& val) {
        TypeKey(*textField, val);
        CheckAuto();
    }

    void CheckAuto() {
        // With the answer 1234 and autoFail set, 12 reaches Check but is too short to be judged,
        // while 1235 is judged wrong. Without autoFail, 1235 goes unjudged until Check is called
        // directly.
        if (autoFail || textField->text == answer) Check();
    }

    void Check() {
        if (textField->text.size() >= answer.size()) Judge(textField->text == answer);
    }

private:
    void OnOpen() override { StartSequence(ArmCountdown()); }
    void OnLose() override { bomb(); }

    Sequence ArmCountdown() {
        constexpr float kGrace = 0.5f;
        time_ = timeBoom;
        co_await Seconds(kGrace);
        canCount_ = true;
    }

    float time_ = 0;
    bool canCount_ = false;
};
BW_COMPONENT(N75);

/// Types its part of the code.
class N75_Button : public HostedTapItem<N75> {
public:
    std::string value;

    static void Describe(Schema<N75_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("value", &N75_Button::value);
    }

private:
    void OnTap() override { levelS->Get(value); }
};
BW_COMPONENT(N75_Button);

}  // namespace bw
