#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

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

    void Start() override { area_ = TouchRect(Owner()); }

    void Update() override {
        if (!CanPlay()) return;
        const List<Touch>& touches = Input::Touches();
        if (touches.Count() == 1) return FollowOneFinger(touches[0]);
        if (touches.Count() != 2) return;
        for (int i = 0; i < 2; ++i) {
            const Touch &touch = touches[i], &otherTouch = touches[1 - i];
            if (area_.Contains(touch.world)) {
                if (touch.phase == TouchPhase::Began) {
                    Grab(touch.world);
                    if (other->isBeingHeld_) {
                        isTouchTwo_ = other->isTouchTwo_ = true;
                        distance_ = other->distance_ = Distance(touch.world, otherTouch.world);
                    }
                } else if (touch.IsEnding()) {
                    isBeingHeld_ = false;
                }
            }
            if (touch.phase != TouchPhase::Moved || !isBeingHeld_) continue;
            if (!isTouchTwo_) {
                // One half held and a finger elsewhere: that finger may drag it, but it parts nothing.
                if (MoveObject && touch.id == fingerID_) MoveObject->SetPosition(touches[0].world - offset_);
                continue;
            }
            CheckSpread(Distance(touch.world, otherTouch.world));
        }
    }

private:
    /// A finger lifted beside the half leaves it held.
    void FollowOneFinger(const Touch& touch) {
        TapEffect::On(touch.world);
        if (area_.Contains(touch.world)) {
            if (touch.phase == TouchPhase::Began) {
                fingerID_ = touch.id;
                Grab(touch.world);
            } else if (touch.IsEnding()) {
                isBeingHeld_ = false;
            }
        }
        if (touch.phase == TouchPhase::Moved && isBeingHeld_ && MoveObject && touch.id == fingerID_)
            MoveObject->SetPosition(touch.world - offset_);
    }

    void Grab(Vec2 point) {
        isBeingHeld_ = true;
        TapEffect::On(point);
        isTouchTwo_ = other->isTouchTwo_ = false;
        if (MoveObject) offset_ = point - MoveObject->Position();
    }

    void CheckSpread(float gap) {
        if (isCheckOpen ? gap - distance_ < distanceOpenThreshold : distance_ - gap < distanceCloseThreshold)
            return;
        if (anim) anim->Play("win");
        if (!isWaitAnim) levelS->Win();
    }

    Rect area_;
    bool isBeingHeld_ = false;
    bool isTouchTwo_ = false;  ///< Both halves are held.
    float distance_ = 0;       ///< Between the fingers when the second half was taken; both halves keep it.
    int fingerID_ = -1;        ///< The finger that took this half on its own.
    Vec2 offset_;
};
BW_COMPONENT(NV111_ItemClose);

}  // namespace bw
