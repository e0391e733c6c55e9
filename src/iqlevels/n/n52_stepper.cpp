/*
 * Steps a number with two buttons and judges it when a third item confirms. Every change goes
 * through Show, which keeps value and the text on screen in step. A wrong number brings up a mark
 * through OnLose.
 */
#include "iqlevels/n/n52_stepper.h"

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

BW_COMPONENT(N52);

void N52::Describe(Schema<N52>& s) {
    s.Inherit<LevelHost>();
    s.Optional("defaultValue", &N52::defaultValue);
    s.Required("answer", &N52::answer);
    s.Required("tex", &N52::tex);
    s.Optional("wrongPositionShow", &N52::wrongPositionShow);
    s.Method("Add", &N52::Add);
    s.Method("Sub", &N52::Sub);
}

void N52::StartLevel() {
    // Each start puts the number back to defaultValue, dropping earlier steps.
    Show(defaultValue);
    LevelHost::StartLevel();
}

void N52::Sub() {
    if (value > 0) Show(value - 1);
}

bool N52::Check() {
    // Compares text, not numbers: 7 becomes "7", so an answer written as "07" would not match.
    const bool right = std::to_string(value) == answer;
    Judge(right);
    return right;
}

void N52::OnLose() {
    WrongEffect::On(wrongPositionShow ? wrongPositionShow->Position() : Vec2{});
}

void N52::Show(int number) {
    value = number;
    tex->text = std::to_string(value);
}

/// The plus or the minus.
class N52_Button : public HostedTapItem<N52> {
public:
    bool add = false;

    static void Describe(Schema<N52_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("add", &N52_Button::add);
    }

private:
    void OnTap() override { add ? levelS->Add() : levelS->Sub(); }
};
BW_COMPONENT(N52_Button);

/// Hands the number in.
class N52_OKButton : public HostedTapItem<N52> {
    void OnTap() override { levelS->Check(); }
};
BW_COMPONENT(N52_OKButton);

}  // namespace bw
