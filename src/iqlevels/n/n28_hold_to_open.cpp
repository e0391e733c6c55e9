#include "engine/animation/animator.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player finds the one thing among decoys that answers a tap.
class N28 : public LevelHost {
public:
    N28() : LevelHost({.startWait = 0}) {}
};
BW_COMPONENT(N28);

/// Wins a moment after a tap, unless it is a decoy.
class N28_Button : public HostedTapItem<N28, HostNeed::Optional> {
public:
    bool isAD = false;  ///< A decoy.
    Ref<Animator> anim;

    static void Describe(Schema<N28_Button>& s) {
        s.Inherit<HostedTapItem>();
        s.Optional("isAD", &N28_Button::isAD);
        s.Optional("anim", &N28_Button::anim);
    }

private:
    void OnTap() override {
        if (isAD) return;
        if (anim) anim->Play("win");
        StartSequence(WinSoon());
    }

    Sequence WinSoon() {
        constexpr float kDelay = 0.3f;
        co_await Seconds(kDelay);
        if (levelS) {
            levelS->Win();
        } else {
            LogWarning("N2_fish: level script null");
        }
    }
};
BW_COMPONENT(N28_Button);

/// Shows an object once it has been held for a second.
class N28_Item : public TapItem {
public:
    Ref<Object> ga;

    static void Describe(Schema<N28_Item>& s) {
        s.Inherit<TapItem>();
        s.Required("ga", &N28_Item::ga);
    }

    void Update() override {
        constexpr float kHoldSeconds = 1;
        if (!CanPlay()) isCounting_ = false;
        if (!isCounting_) return;
        held_ += Time::Delta();
        if (held_ <= kHoldSeconds) return;
        isCounting_ = false;
        ga->SetActive(true);
    }

    void OnPointerRelease(const Pointer&) override { isCounting_ = false; }

private:
    void OnTap() override {
        if (!std::exchange(isCounting_, true)) held_ = 0;
    }

    bool isCounting_ = false;
    float held_ = 0;
};
BW_COMPONENT(N28_Item);

}  // namespace bw
