#include <algorithm>

#include "engine/physics/collider.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

class N21_Button;

/// The player presses two things of one value together; the first finger to lift hands the pair in.
class N21 : public LevelHost {
public:
    List<int> listN;  ///< The values pressed, in order.
    List<Ref<N21_Button>> listButton;

    N21() : LevelHost({.winWait = 0.8f}) {}
    static void Describe(Schema<N21>& s);

    void StartLevel() override {
        listN.clear();
        LevelHost::StartLevel();
    }

    void Get(int val) { listN.push_back(val); }
    void Remove(int val) { listN.Remove(val); }

    void Check() {
        if (CanPlay()) Judge(IsRightPair());
    }

protected:
    virtual bool IsRightPair() const { return listN.Count() == 2 && listN[0] == listN[1]; }

private:
    void OnWin() override;
    /// Marks red one of the pair that the player has missed.
    void OnLose() override;
};

/// One of the things to press.
class N21_Button : public Component {
public:
    int value = 0;
    Ref<N21> levelS;
    Ref<Object> green, red;    ///< Its hidden marks. Default: its first and second child.
    Ref<BoxCollider> boxCol2;  ///< Gives the size of the area round the origin in which a release counts.
    bool isGreen = false;      ///< It has been pressed.
    bool didOn = false;        ///< It shows a mark.

    static void Describe(Schema<N21_Button>& s) {
        s.Required("value", &N21_Button::value);
        s.Required("levelS", &N21_Button::levelS);
        s.Optional("green", &N21_Button::green);
        s.Optional("red", &N21_Button::red);
        s.Required("boxCol2", &N21_Button::boxCol2);
        s.Method("GreenOn", &N21_Button::GreenOn);
        s.Method("RedOn", &N21_Button::RedOn);
        s.Method("WaitCheckOneTouch", &N21_Button::WaitCheckOneTouch);
    }

    void Start() override {
        if (!green) green = Owner().Child(0);
        if (!red) red = Owner().Child(1);
        area_ = TouchRect(Owner(), RectForm::Centred);
        releaseArea_ = Rect::Around({}, TouchRect(*boxCol2, RectForm::Centred).Size());
    }

    void Update() override {
        if (!CanPlay()) return;
        RippleUnderFingers();
        for (const Touch& touch : Input::Touches()) {
            if (BeginsIn(touch, area_)) {
                isTouching_ = true;
                Press();
            }
            if (isTouching_ && touch.IsEnding() && releaseArea_.Contains(touch.world)) {
                GreenOn();
                isTouching_ = false;
                levelS->Check();
            }
        }
    }

    void GreenOn() { Mark(true); }
    void RedOn() { Mark(false); }

    /// For a level in which the two are tapped one after the other.
    void WaitCheckOneTouch() {
        levelS->Get(value);
        const int pressed = levelS->listN.Count();
        if (pressed > 2) return;
        isGreen = true;
        GreenOn();
        if (pressed == 2) levelS->Check();
    }

private:
    void Press() {
        levelS->Get(value);
        isGreen = true;
    }

    void Mark(bool isRight) {
        green->SetActive(isRight);
        red->SetActive(!isRight);
        didOn = true;
    }

    Rect area_, releaseArea_;
    bool isTouching_ = false;
};
BW_COMPONENT(N21_Button);

BW_COMPONENT(N21);

void N21::Describe(Schema<N21>& s) {
    s.Inherit<LevelHost>();
    s.Required("listButton", &N21::listButton);
    s.Method("Remove", &N21::Remove);
    s.Method("Check", &N21::Check);
}

void N21::OnWin() {
    for (const Ref<N21_Button>& button : listButton) {
        if (!listN.empty() && button->value == listN[0]) button->GreenOn();
    }
}

void N21::OnLose() {
    constexpr int kPairValue = 1;
    if (std::ranges::count(listN, kPairValue) == 2) return;
    for (const Ref<N21_Button>& button : listButton) {
        if (button->value == kPairValue && !button->isGreen) return button->RedOn();
    }
}

/// The same, with decoys that all share one value and make no pair.
class N12Edition : public N21 {
public:
    List<Ref<N21_Button>> listMakeLose;  ///< A loss marks the first of these that has no mark yet.

    static void Describe(Schema<N12Edition>& s) {
        s.Inherit<N21>();
        s.Required("listMakeLose", &N12Edition::listMakeLose);
    }

private:
    static constexpr int kDecoy = -1;

    bool IsRightPair() const override { return N21::IsRightPair() && listN[0] != kDecoy; }

    void OnLose() override {
        for (const Ref<N21_Button>& button : listMakeLose) {
            if (!button->didOn) return button->RedOn();
        }
    }
};
BW_COMPONENT(N12Edition);

/// One of the things to press for an N12Edition; its marks are always its first two children.
class N21ButtonEdition : public N21_Button {
public:
    void Start() override {
        green = red = nullptr;
        N21_Button::Start();
    }
};
BW_COMPONENT(N21ButtonEdition);

}  // namespace bw
