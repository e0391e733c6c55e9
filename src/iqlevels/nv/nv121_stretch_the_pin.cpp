// Spread two fingers on the pin until it is too big to miss, then tap the ball.

#include "engine/animation/animator.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Plays "win" when it is stretched, and "win2" when the level says that it has been hit.
class NV121_Pin : public Component {
public:
    Ref<Animator> anim;
    bool isOK = false;  ///< It has been stretched.

    static void Describe(Schema<NV121_Pin>& s) {
        s.Required("anim", &NV121_Pin::anim);
        s.Method("Win", &NV121_Pin::Win);
    }

    /// Exactly two fingers stretch it: a third lets it go, and the two left must be put down afresh.
    void Update() override {
        constexpr float kSpreadPixels = 1;
        if (!fingers_.Update() || fingers_.Count() != 2 || !CanPlay() || isOK) {
            touch2_ = false;
            return;
        }
        if (fingers_.Landed()) {
            const Rect area = TouchRect(Owner());
            touch2_ = area.Contains(fingers_.First().world) && area.Contains(fingers_.Second().world);
            TapEffect::On(fingers_.Second().world);
        }
        isOK = touch2_ && fingers_.SpreadPixels() >= kSpreadPixels;
        if (isOK) anim->Play("win");
    }

    void Win() {
        if (CanPlay()) anim->Play("win2");
    }

private:
    TwoFingers fingers_;
    bool touch2_ = false;  ///< Both fingers landed on it.
};
BW_COMPONENT(NV121_Pin);

/// Can be bowled once: plays "win" if the pin is ready, and otherwise "lose".
class NV121_Ball : public TapItem {
public:
    Ref<NV121_Pin> pin;
    Ref<Animator> anim;

    NV121_Ball() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV121_Ball>& s) {
        s.Inherit<TapItem>();
        s.Required("pin", &NV121_Ball::pin);
        s.Required("anim", &NV121_Ball::anim);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !didClick_; }
    void OnTap() override {
        didClick_ = true;
        anim->Play(pin->isOK ? "win" : "lose");
    }

    bool didClick_ = false;
};
BW_COMPONENT(NV121_Ball);

/// Passes an animation's result on to the host, during play.
class NV121_Animator : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV121_Animator>& s) {
        s.Required("levelS", &NV121_Animator::levelS);
        s.Method("Win", &NV121_Animator::Win);
        s.Method("Lose", &NV121_Animator::Lose);
    }

    void Win() {
        if (CanPlay()) levelS->Win();
    }
    void Lose() {
        if (CanPlay()) levelS->Lose();
    }
};
BW_COMPONENT(NV121_Animator);

/// Plays "win2" when something runs into it.
class Nv121_PinCatch : public Component {
public:
    Ref<Animator> anim;

    static void Describe(Schema<Nv121_PinCatch>& s) { s.Required("anim", &Nv121_PinCatch::anim); }
    void OnTriggerEnter(Collider&) override {
        if (CanPlay()) anim->Play("win2");
    }
};
BW_COMPONENT(Nv121_PinCatch);

}  // namespace bw
