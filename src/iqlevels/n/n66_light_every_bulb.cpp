/*
 * Switches set bulbs to fixed patterns and one bulb may be thrown away; the level is won once no
 * active bulb is dark. Both a switch tap and a throw end in the same check on the level. The level
 * also holds the single throw permit, which every bulb asks before it accepts a press.
 */
#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/throw_away.h"

namespace bw {

// Declared early because a bulb refers to its level; the bulb methods that use the level's members
// are defined below it.
class N66;

/// A bulb. Its first child is its light.
class N66_bub : public ThrowAway {
public:
    Ref<N66> levelS;
    Sprite onS, offS;
    bool isOn = false;

    static void Describe(Schema<N66_bub>& s);

    void Change(bool on) {
        isOn = on;
        GetComponent<SpriteRenderer>()->sprite = on ? onS : offS;
        Owner().Child(0)->SetActive(on);
    }

private:
    bool AcceptsPress() const override;
    bool JudgesDrop() const override { return AcceptsPress(); }
    void OnThrown() override;
};

/// Have no dark bulb left. No switch lights them all, but one bulb may be thrown away.
class N66 : public LevelHost {
public:
    List<Ref<N66_bub>> listB;
    bool canThrowBulb = false;

    N66() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N66>& s) {
        s.Inherit<LevelHost>();
        s.Required("listB", &N66::listB);
        s.Method("Check", &N66::Check);
    }

    void Check() {
        // An inactive bulb never counts as dark: with two lit and the dark third inactive, the
        // check wins. An empty list wins too.
        const auto isDark = [](const Ref<N66_bub>& bulb) { return !bulb->isOn && bulb->Owner().IsActive(); };
        if (std::ranges::none_of(listB, isDark)) Win();
    }

private:
    void OnOpen() override { canThrowBulb = true; }
};
BW_COMPONENT(N66);
BW_COMPONENT(N66_bub);

void N66_bub::Describe(Schema<N66_bub>& s) {
    s.Inherit<ThrowAway>();
    s.Required("levelS", &N66_bub::levelS);
    s.Required("onS", &N66_bub::onS);
    s.Required("offS", &N66_bub::offS);
    s.Optional("isOn", &N66_bub::isOn);
    s.Method("Change", &N66_bub::Change);
}

bool N66_bub::AcceptsPress() const {
    return CanPlay() && levelS->canThrowBulb;
}

void N66_bub::OnThrown() {
    // Uses up the one throw for all bulbs, since they share this flag.
    levelS->canThrowBulb = false;
    levelS->Check();
}

/// A switch that sets the three bulbs to a pattern of its own.
class N66_Buttton : public HostedTapItem<N66> {
public:
    Ref<N66_bub> bb1, bb2, bb3;
    bool b1 = false, b2 = false, b3 = false;

    static void Describe(Schema<N66_Buttton>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("bb1", &N66_Buttton::bb1);
        s.Required("bb2", &N66_Buttton::bb2);
        s.Required("bb3", &N66_Buttton::bb3);
        s.Optional("b1", &N66_Buttton::b1);
        s.Optional("b2", &N66_Buttton::b2);
        s.Optional("b3", &N66_Buttton::b3);
    }

private:
    void OnTap() override {
        bb1->Change(b1);
        bb2->Change(b2);
        bb3->Change(b3);
        // Judged only after all three are set, so a half-applied pattern cannot win.
        levelS->Check();
    }
};
BW_COMPONENT(N66_Buttton);

}  // namespace bw
