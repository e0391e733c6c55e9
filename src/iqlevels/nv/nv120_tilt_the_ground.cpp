#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Put two fingers on the ground, and lower the right one or raise the left one to tilt it.
class NV120_TouchToRotateGround : public Component {
public:
    using Self = NV120_TouchToRotateGround;

    Ref<N12> levelS;
    Ref<Animator> anim;          ///< Plays "win", the tilt.
    float distanceTouchMin = 1;  ///< How far apart, sideways, the fingers must land.
    float dragDistanceMin = 1;

    static void Describe(Schema<Self>& s) {
        s.Required("levelS", &Self::levelS);
        s.Required("anim", &Self::anim);
        s.Optional("distanceTouchMin", &Self::distanceTouchMin).Min(0);
        s.Optional("dragDistanceMin", &Self::dragDistanceMin).Min(0);
        s.Method("Win", &Self::Win);
    }

    void Start() override { area_ = TouchRect(Owner()); }

    /// Exactly two fingers tilt it: a third lets the ground go, and the two left must be put down afresh.
    void Update() override {
        if (!fingers_.Update() || fingers_.Count() != 2 || !CanPlay()) {
            touch2_ = false;
            return;
        }
        Vec2 left = fingers_.First().world, right = fingers_.Second().world;
        if (fingers_.Landed()) firstIsRight_ = left.x > right.x;
        if (firstIsRight_) std::swap(left, right);
        if (fingers_.Landed()) {
            touch2_ = area_.Contains(left) && area_.Contains(right) && right.x - left.x >= distanceTouchMin;
            firstLeft_ = left;
            firstRight_ = right;
        }
        const float rise = left.y - firstLeft_.y;
        const float fall = firstRight_.y - right.y;
        if (touch2_ && std::min(rise, fall) >= 0 && std::max(rise, fall) >= dragDistanceMin)
            anim->Play("win");
    }

    void Win() {
        if (CanPlay()) levelS->Win();
    }

private:
    TwoFingers fingers_;
    Rect area_;
    bool touch2_ = false;  ///< The two fingers landed on it, far enough apart.
    bool firstIsRight_ = false;
    Vec2 firstLeft_, firstRight_;
};
BW_COMPONENT(NV120_TouchToRotateGround);

/// Stops dead and wins when it runs into a trigger.
class NV120_CarStop : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV120_CarStop>& s) { s.Required("levelS", &NV120_CarStop::levelS); }

    void OnLoad() override {
        if (!GetComponent<Rigidbody>()) throw Fault("its object needs a Rigidbody");
    }

    void OnTriggerEnter(Collider&) override {
        if (!CanPlay()) return;
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        body->SetGravityScale(0);
        body->Stop();
        levelS->Win();
    }
};
BW_COMPONENT(NV120_CarStop);

}  // namespace bw
