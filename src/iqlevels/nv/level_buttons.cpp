// Buttons that stand in a level of a shared host.

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "iqkit/checkers/conditions.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqlevels/n/n52_stepper.h"

namespace bw {

/// Hands a stepper's number in, and acts the right one out.
class NV64_OKButton : public HostedTapItem<N52> {
public:
    Ref<Animator> anim;  ///< Optional; plays "win".

    static void Describe(Schema<NV64_OKButton>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("anim", &NV64_OKButton::anim);
    }

private:
    void OnTap() override {
        if (levelS->Check() && anim) anim->Play("win");
    }
};
BW_COMPONENT(NV64_OKButton);

/// Lets bodies fall, which wins if the player has made ready first. A bad landing is for a trigger to judge.
class NV116_OKButton : public HostedTapItem<N12> {
public:
    List<Ref<Rigidbody>> listRigidbody;  ///< Held up by a gravity scale of 0.
    Ref<ItemContainOkBool> itemCheck;

    NV116_OKButton() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV116_OKButton>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("listRigidbody", &NV116_OKButton::listRigidbody);
        s.Required("itemCheck", &NV116_OKButton::itemCheck);
    }

private:
    static constexpr float kGravityScale = 1.2f;
    static constexpr float kWinDelay = 0.3f;

    void OnTap() override {
        for (const Ref<Rigidbody>& body : listRigidbody) body->SetGravityScale(kGravityScale);
        if (itemCheck->isOK) StartSequence(WinSoon());
    }

    Sequence WinSoon() {
        co_await Seconds(kWinDelay);
        levelS->Win();
    }
};
BW_COMPONENT(NV116_OKButton);

/// A level's own hint button, which takes its place as the level starts.
class NV99_HintButton : public Component {
public:
    Ref<Object> defaultPos;

    static void Describe(Schema<NV99_HintButton>& s) {
        s.Required("defaultPos", &NV99_HintButton::defaultPos);
    }

    void Start() override { SetPosition(defaultPos->Position()); }
};
BW_COMPONENT(NV99_HintButton);

}  // namespace bw
