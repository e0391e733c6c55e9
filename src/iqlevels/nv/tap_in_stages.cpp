// Things that give way after so many taps, and the countdown that hurries the player.

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/n27_stickman_host.h"
#include "iqlevels/nv/countdown_text.h"

namespace bw {

/// Counts its taps, and shows its stages as numbered states of its own animator.
class StagedItem : public HostedTapItem<N12> {
public:
    int tapCount = 0;

protected:
    StagedItem() : HostedTapItem(Ripple::None) {}

    /// Counts a tap, and plays the stage that it reaches, if any. True when that is the last.
    bool Advance(const List<int>& tapsForStage, int firstState) {
        ++tapCount;
        const Ref<Animator> anim = GetComponent<Animator>();
        for (int i = 0; i < tapsForStage.Count(); ++i) {
            if (anim && tapsForStage[i] == tapCount) anim->Play(std::to_string(firstState + i));
        }
        return !tapsForStage.empty() && tapsForStage.back() == tapCount;
    }
};

/// Plays "1", "2" and "3" at the second, fifth and eighth tap; the last wins.
class NV17_Item : public StagedItem {
    void OnTap() override {
        if (Advance({2, 5, 8}, 1)) levelS->Win();
    }
};
BW_COMPONENT(NV17_Item);

/// Plays "0", "1" and so on at the tap counts that the level lists.
class NV137_TapToBreak : public StagedItem {
public:
    List<int> arrCheckPoint;
    bool willThisEndLevel = false;  ///< The last stage wins.

    static void Describe(Schema<NV137_TapToBreak>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("arrCheckPoint", &NV137_TapToBreak::arrCheckPoint);
        s.Optional("willThisEndLevel", &NV137_TapToBreak::willThisEndLevel);
    }

private:
    void OnTap() override {
        if (Advance(arrCheckPoint, 0) && willThisEndLevel) levelS->Win();
    }
};
BW_COMPONENT(NV137_TapToBreak);

/// Reports one loss when it runs out.
class NV17_TimeCount : public CountdownText {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV17_TimeCount>& s) {
        s.Inherit<CountdownText>();
        s.Required("levelS", &NV17_TimeCount::levelS);
    }

private:
    void OnRunOut() override { levelS->Lose(); }
};
BW_COMPONENT(NV17_TimeCount);

/// Each tap shakes it, even before play begins; the last brings down what hangs in it, which wins.
class NV10_Tree : public HostedTapItem<N27> {
public:
    int count = 3;  ///< Shakes left.
    Ref<Animator> anim;
    List<Ref<Rigidbody>> listApple;  ///< Held up by a gravity scale of 0.

    NV10_Tree() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV10_Tree>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("count", &NV10_Tree::count).Min(1);
        s.Required("anim", &NV10_Tree::anim);
        s.Required("listApple", &NV10_Tree::listApple);
    }

private:
    bool AcceptsPress() const override { return count > 0; }

    void OnTap() override {
        anim->Play("Tree_Shake");
        if (--count == 0) StartSequence(DropFruit());
    }

    Sequence DropFruit() {
        constexpr float kFallSeconds = 0.5f;
        for (const Ref<Rigidbody>& apple : listApple) apple->SetGravityScale(1);
        co_await Seconds(kFallSeconds);
        levelS->Win();
    }
};
BW_COMPONENT(NV10_Tree);

}  // namespace bw
