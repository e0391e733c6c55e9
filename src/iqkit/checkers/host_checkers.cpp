// Conditions that decide a level by telling its N12 host.

#include "engine/animation/animator.h"
#include "iqkit/checkers/conditions.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Wins once so many of its descendants are shown.
class NV_CheckChildCountToWin : public Component {
public:
    int childRequire = 0;
    Ref<Animator> anim;  ///< Plays "win" before the host hears of it.
    Ref<N12> levelS;

    static void Describe(Schema<NV_CheckChildCountToWin>& s) {
        s.Required("childRequire", &NV_CheckChildCountToWin::childRequire).Min(0);
        s.Optional("anim", &NV_CheckChildCountToWin::anim);
        s.Required("levelS", &NV_CheckChildCountToWin::levelS);
    }

    void Update() override {
        if (!CanPlay()) return;
        int shown = 0;
        Owner().Visit([&](Object&) { ++shown; }, Hidden::Skip);
        // The visit counts this object as well, hence the one more: with 3 required, 4 must be
        // visited. The count must match exactly, so one too many does not win.
        if (shown != childRequire + 1) return;
        // Ends play before the wait in Celebrate, since Update comes round again on each frame
        // meanwhile; `levelS` hears of the win only after the wait.
        GameManager::instance->EndGame();
        StartSequence(Celebrate());
    }

private:
    Sequence Celebrate() {
        constexpr float kAnimationSeconds = 0.7f;
        if (anim) anim->Play("win");
        // The wait is the same when there is no animator.
        co_await Seconds(kAnimationSeconds);
        levelS->Win();
    }
};
BW_COMPONENT(NV_CheckChildCountToWin);

/// Wins once all the flags are up together.
class NV_CheckItemIsOK : public Component {
public:
    Ref<N12> levelS;
    List<Ref<ItemContainOkBool>> listItems;

    static void Describe(Schema<NV_CheckItemIsOK>& s) {
        s.Required("levelS", &NV_CheckItemIsOK::levelS);
        s.Required("listItems", &NV_CheckItemIsOK::listItems);
    }

    void Update() override {
        // Polled on each frame, so the flags may go up in any order. An empty list counts as all
        // up and wins on the first playable frame.
        if (CanPlay() && AreAllOK(listItems)) levelS->Win();
    }
};
BW_COMPONENT(NV_CheckItemIsOK);

/// Wins when all of a list, or an exact number of it, are active.
class NV_CheckListActiveCount : public Component {
public:
    bool checkOnUpdate = false;  ///< Otherwise the level calls `Check`.
    bool checkAll = false;
    // Not read when `checkAll` is set.
    int checkRequireCountIfNotAll = 0;
    bool willLoseIfCheckFail = false;
    Ref<N12> levelS;
    List<Ref<Object>> listObjectCheckActive;

    static void Describe(Schema<NV_CheckListActiveCount>& s) {
        s.Optional("checkOnUpdate", &NV_CheckListActiveCount::checkOnUpdate);
        s.Optional("checkAll", &NV_CheckListActiveCount::checkAll);
        s.Optional("checkRequireCountIfNotAll", &NV_CheckListActiveCount::checkRequireCountIfNotAll).Min(0);
        s.Optional("willLoseIfCheckFail", &NV_CheckListActiveCount::willLoseIfCheckFail);
        s.Required("levelS", &NV_CheckListActiveCount::levelS);
        s.Required("listObjectCheckActive", &NV_CheckListActiveCount::listObjectCheckActive);
        s.Method("Check", &NV_CheckListActiveCount::Check);
    }

    void OnLoad() override {
        // Until the player has met the condition, a check on each frame fails; if failing could
        // lose, the level would be over as soon as play began.
        if (checkOnUpdate && willLoseIfCheckFail)
            throw Fault("a check on every frame must not be able to lose");
    }

    void Update() override {
        if (checkOnUpdate) Check();
    }

    void Check() {
        const int wanted = checkAll ? listObjectCheckActive.Count() : checkRequireCountIfNotAll;
        const bool met = CountActive(listObjectCheckActive) == wanted;
        // The host hears true when the condition is met, and false only where failing may lose;
        // otherwise a failed check changes nothing and can be repeated. With 3 required of a list
        // of 5, having 4 active fails.
        if (CanPlay() && (met || willLoseIfCheckFail)) levelS->Judge(met);
    }
};
BW_COMPONENT(NV_CheckListActiveCount);

/// A tap is right once it holds so many children.
class NV_TapWinWhenHaveChildCountRequire : public TapItem {
public:
    int childRequire = 0;
    bool willLoseWhenFalse = false;
    bool willWinWhenTrue = false;
    Ref<N12> levelS;

    NV_TapWinWhenHaveChildCountRequire() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV_TapWinWhenHaveChildCountRequire>& s) {
        using Self = NV_TapWinWhenHaveChildCountRequire;
        s.Inherit<TapItem>();
        s.Required("childRequire", &Self::childRequire).Min(0);
        s.Optional("willLoseWhenFalse", &Self::willLoseWhenFalse);
        s.Optional("willWinWhenTrue", &Self::willWinWhenTrue);
        s.Required("levelS", &Self::levelS);
    }

private:
    void OnTap() override {
        // Only an exact count wins: with 2 required, a tap while 3 children are held does not.
        const bool wins = willWinWhenTrue && Owner().ChildCount() == childRequire;
        // Without `willLoseWhenFalse`, a tap that does not win tells the host nothing.
        if (wins || willLoseWhenFalse) levelS->Judge(wins);
    }
};
BW_COMPONENT(NV_TapWinWhenHaveChildCountRequire);

}  // namespace bw
