#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player types an answer, which must match letter for letter.
class NV14 : public LevelHost {
public:
    Ref<InputField> inputField;
    std::string Ans;

    NV14() : LevelHost({.startWait = 0.3f, .winWait = 0.1f, .loseWait = 0.1f}) {}

    static void Describe(Schema<NV14>& s) {
        s.Inherit<LevelHost>();
        s.Required("inputField", &NV14::inputField);
        s.Required("Ans", &NV14::Ans);
        s.Method("Check", &NV14::Check);
    }

    void Check() {
        if (CanPlay()) Judge(inputField->text == Ans);
    }
};
BW_COMPONENT(NV14);

/// A lock that one unbroken hold opens for good.
class NV45_Item : public Component {
public:
    bool canWin = false;   ///< It is open.
    float timeToShow = 1;  ///< Seconds to hold.
    Ref<SpriteRenderer> spr;
    Sprite sprite;  ///< What `spr` shows once it is open.

    static void Describe(Schema<NV45_Item>& s) {
        s.Required("timeToShow", &NV45_Item::timeToShow).Min(0);
        s.Required("spr", &NV45_Item::spr);
        s.Required("sprite", &NV45_Item::sprite);
    }

    void OnPointerPress(const Pointer&) override {
        if (CanPlay()) canCount_ = true;
    }

    void OnPointerRelease(const Pointer&) override {
        canCount_ = false;
        timeCount_ = 0;
    }

    void Update() override {
        if (!canCount_ || (timeCount_ += Time::Delta()) <= timeToShow) return;
        canCount_ = false;
        spr->sprite = sprite;
        canWin = true;
    }

private:
    bool canCount_ = false;
    float timeCount_ = 0;
};
BW_COMPONENT(NV45_Item);

/// Hands the answer in. While `lockCheck` is shut even the right answer is a guess, and loses.
class NV14_Button : public HostedTapItem<NV14> {
public:
    Ref<NV45_Item> lockCheck;

    NV14_Button() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV14_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("lockCheck", &NV14_Button::lockCheck);
        s.Method("Submit", &NV14_Button::Submit);
    }

    /// What a tap does; for the keyboard's Enter.
    void Submit() {
        if (AcceptsPress()) OnTap();
    }

private:
    void OnTap() override { lockCheck && !lockCheck->canWin ? levelS->Lose() : levelS->Check(); }
};
BW_COMPONENT(NV14_Button);

}  // namespace bw
