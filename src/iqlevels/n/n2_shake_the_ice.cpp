#include "engine/animation/animator.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player shakes the ice off something and then taps it.
class N2 : public LevelHost {
public:
    Ref<Animator> Ice;  ///< Its state "win" must take away whatever keeps presses from the prize.

    N2() : LevelHost({.startWait = 0.3f, .winEndsGame = false, .loseEndsGame = false}) {}

    static void Describe(Schema<N2>& s) {
        s.Inherit<LevelHost>();
        s.Optional("Ice", &N2::Ice);
        s.Method("PreWin", &N2::PreWin);
    }

    void PreWin() {
        if (!Ice) return LogWarning("N2: IceDad null");
        Ice->Play("win");
    }
};
BW_COMPONENT(N2);

/// Breaks the ice at the first shake.
class N2_Add : public Component {
public:
    Ref<N2> levelS;

    static void Describe(Schema<N2_Add>& s) { s.Required("levelS", &N2_Add::levelS); }

    void Start() override { Shake::instance->Check(); }

    // The detector's flag outlasts the stop, so the ice is broken again on every frame of open play after.
    void Update() override {
        if (!CanPlay() || !Shake::instance->isShaking) return;
        levelS->PreWin();
        Shake::instance->StopCheck();
    }
};
BW_COMPONENT(N2_Add);

/// The prize in the ice.
class N2_Fish : public HostedTapItem<N2, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogWarning("N2_fish: level script null");
        levelS->Win();
    }
};
BW_COMPONENT(N2_Fish);

}  // namespace bw
