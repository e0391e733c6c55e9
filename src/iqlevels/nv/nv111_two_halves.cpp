#include "engine/animation/animator.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// One of two halves: put a finger on each, and pull them apart or push them together.
class NV111_ItemClose : public Component {
public:
    Ref<N12> levelS;
    Ref<NV111_ItemClose> other;
    Ref<Object> MoveObject;    ///< What a finger on this half alone drags along, if anything.
    Ref<Animator> anim;        ///< Plays "win".
    bool isCheckOpen = false;  ///< Pulling apart wins; otherwise pushing together.
    bool isWaitAnim = false;   ///< The animation's event gives the win.
    float distanceOpenThreshold = 0.8f;
    float distanceCloseThreshold = 0.4f;

    static void Describe(Schema<NV111_ItemClose>& s) {
        s.Required("levelS", &NV111_ItemClose::levelS);
        s.Required("other", &NV111_ItemClose::other);
        s.Optional("MoveObject", &NV111_ItemClose::MoveObject);
        s.Optional("anim", &NV111_ItemClose::anim);
        s.Optional("isCheckOpen", &NV111_ItemClose::isCheckOpen);
        s.Optional("isWaitAnim", &NV111_ItemClose::isWaitAnim);
        s.Optional("distanceOpenThreshold", &NV111_ItemClose::distanceOpenThreshold).Min(0);
        s.Optional("distanceCloseThreshold", &NV111_ItemClose::distanceCloseThreshold).Min(0);
    }

    void Update() override {
        if (CanPlay() && Input::Touches().Count() == 1) RippleUnderFingers();
        if (finger_.Update(TouchRect(Owner()), CanPlay()) != FingerHold::State::Began) return;
        TapEffect::On(finger_.Point());
        distance_.reset();
        other->distance_.reset();
    }

    /// Late, so that both halves have seen this frame's fingers.
    void LateUpdate() override {
        const Vec2 step = finger_.Point() - std::exchange(lastPoint_, finger_.Point());
        const bool wasHeld = std::exchange(wasHeld_, finger_.IsHeld());
        if (!CanPlay() || !finger_.IsHeld()) return;
        if (other->finger_.IsHeld()) return CheckSpread();
        if (MoveObject && wasHeld) MoveObject->Translate(step);
    }

private:
    void CheckSpread() {
        const float gap = Distance(finger_.Point(), other->finger_.Point());
        if (!distance_) distance_ = gap;
        if (isCheckOpen ? gap - *distance_ < distanceOpenThreshold
                        : *distance_ - gap < distanceCloseThreshold)
            return;
        if (anim) anim->Play("win");
        if (!isWaitAnim) levelS->Win();
    }

    FingerHold finger_;
    bool wasHeld_ = false;
    Vec2 lastPoint_;
    std::optional<float> distance_;  ///< Between the fingers when the second of them landed.
};
BW_COMPONENT(NV111_ItemClose);

}  // namespace bw
