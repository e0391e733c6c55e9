#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

class N48_Button;

/// The player picks the two things that carry the key text; a wrong pick loses at once.
class N48 : public LevelHost {
public:
    List<Ref<N48_Button>> listButton;  ///< The picks so far.
    std::string keyString;

    N48() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N48>& s) {
        s.Inherit<LevelHost>();
        s.Required("keyString", &N48::keyString);
        s.Method("Check", &N48::Check);
    }

    void Get(N48_Button& c);
    void Check();
};

/// Can be picked once. One without a text is right.
class N48_Button : public HostedTapItem<N48> {
public:
    Ref<Object> tick;
    Ref<TextDrawable> text;
    bool isRight = false;

    static void Describe(Schema<N48_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("tick", &N48_Button::tick);
        s.Optional("text", &N48_Button::text);
        s.Method("Right", &N48_Button::Right);
    }

    void Right() {
        tick->SetActive(true);
        isRight = true;
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !isClicked_; }

    void OnTap() override {
        levelS->Get(*this);
        isClicked_ = true;
    }

    bool isClicked_ = false;
};
BW_COMPONENT(N48_Button);

BW_COMPONENT(N48);

void N48::Get(N48_Button& c) {
    listButton.push_back(c);
    if (!c.text || c.text->text == keyString) {
        c.Right();
    } else {
        Lose();
    }
    Check();
}

void N48::Check() {
    if (listButton.Count() == 2 && CanPlay()) Judge(listButton[0]->isRight && listButton[1]->isRight);
}

}  // namespace bw
