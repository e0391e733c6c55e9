/*
 * Two tap counters share one host, which judges after every tap. Buttons pass each tap to the
 * counter of their current colour, so a button that changes colour also changes which rule its
 * taps must meet.
 */
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_drawable.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player taps green so many times, and then blue so many times.
class N25 : public LevelHost {
public:
    Ref<TextDrawable> grText, blText;
    int greenVal = 0, blueVal = 0;
    int greenRequire = 0, blueRequire = 0;

    N25() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N25>& s) {
        s.Inherit<LevelHost>();
        s.Required("grText", &N25::grText);
        s.Required("blText", &N25::blText);
        s.Required("greenRequire", &N25::greenRequire).Min(0);
        // At least 1, because the count is raised before it is compared and so could never equal
        // 0.
        s.Required("blueRequire", &N25::blueRequire).Min(1);
        s.Method("GetGreen", &N25::GetGreen);
        s.Method("GetBlue", &N25::GetBlue);
    }

    void GetGreen() {
        grText->text = std::to_string(++greenVal);
        // With greenRequire 3, the third tap is fine and the fourth loses at once.
        if (greenVal > greenRequire) Lose();
    }

    void GetBlue() {
        blText->text = std::to_string(++blueVal);
        // Blue counts only at the exact green total: with 2 of 3 greens done, the first blue tap
        // loses.
        if (greenVal != greenRequire) {
            Lose();
        } else if (blueVal == blueRequire) {
            Win();
        }
    }

private:
    void OnOpen() override { greenVal = blueVal = 0; }
};
BW_COMPONENT(N25);

/// Counts for its colour. The blue one turns green for a moment, to catch a player who hurries.
class N25_Buttons : public HostedTapItem<N25> {
public:
    bool green = false;
    Sprite gre, blu;

    static void Describe(Schema<N25_Buttons>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("green", &N25_Buttons::green);
        s.Required("gre", &N25_Buttons::gre);
        s.Required("blu", &N25_Buttons::blu);
    }

private:
    void OnTap() override {
        constexpr int kTrickCount = 4;
        if (green) return levelS->GetGreen();
        levelS->GetBlue();
        // Read after the host has counted this tap, so the fourth blue tap itself starts the
        // trick. For the next 1.2 seconds a tap here goes to GetGreen, and one more green exceeds
        // a total already met.
        if (levelS->blueVal == kTrickCount) StartSequence(Change());
    }

    Sequence Change() {
        constexpr float kTrickSeconds = 1.2f;
        SetGreen(true);
        co_await Seconds(kTrickSeconds);
        SetGreen(false);
    }

    void SetGreen(bool now) {
        green = now;
        GetComponent<SpriteRenderer>()->sprite = green ? gre : blu;
    }
};
BW_COMPONENT(N25_Buttons);

}  // namespace bw
