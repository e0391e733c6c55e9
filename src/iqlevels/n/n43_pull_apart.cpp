#include "engine/input/input.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// The player takes a thing by both ends and pulls them apart.
class N43 : public LevelHost {
public:
    N43() : LevelHost({.startWait = 0}) {}

    void OnLoad() override {
        if (!anim) throw Fault("anim is needed to show it come apart");
    }
};
BW_COMPONENT(N43);

/// One end. Held alone, it only drags `Move` about. It answers the touches that are in the place where it
/// began, one or two of them, whichever fingers those are.
class N43_Item : public Component {
public:
    Ref<N43> levelS;
    Ref<N43_Item> other;
    Ref<Object> Move;
    bool isBeingHeld = false;
    bool isTouchTwo = false;  ///< Both ends are held, and pulling them apart counts.

    static void Describe(Schema<N43_Item>& s) {
        s.Required("levelS", &N43_Item::levelS);
        s.Required("other", &N43_Item::other);
        s.Required("Move", &N43_Item::Move);
    }

    /// Its place is measured anew on every frame, so that an end that has been dragged is taken where it is.
    void Update() override {
        if (!CanPlay()) return;
        area_ = TouchRect(Owner(), RectForm::Unscaled);
        const List<Touch> touches = LevelTouches();
        if (touches.Count() == 1) {
            TapEffect::On(touches[0].world);
            if (area_.Contains(touches[0].world)) Answer(touches[0], nullptr);
        } else if (touches.Count() == 2) {
            for (int i = 0; i < 2; ++i) {
                if (area_.Contains(touches[i].world)) Answer(touches[i], &touches[1 - i]);
            }
        }
    }

private:
    /// `partner` is the other touch, when there are two.
    void Answer(const Touch& touch, const Touch* partner) {
        constexpr float kPull = 0.8f;
        const Vec2 point = touch.world;
        if (touch.phase == TouchPhase::Began) {
            isBeingHeld = true;
            TapEffect::On(point);
            isTouchTwo = other->isTouchTwo = false;
            grip_ = point - Move->Position();
            if (partner && other->isBeingHeld) {
                isTouchTwo = other->isTouchTwo = true;
                distance_ = other->distance_ = Distance(point, partner->world);
            }
        } else if (touch.phase == TouchPhase::Moved) {
            if (partner && isTouchTwo) {
                if (Distance(point, partner->world) - distance_ >= kPull) levelS->Win();
            } else {
                Move->SetPosition(point - grip_);
            }
        } else if (touch.IsEnding()) {
            isBeingHeld = false;
        }
    }

    Rect area_;
    Vec2 grip_;
    float distance_ = 0;  ///< Between the two fingers when the second end was taken.
};
BW_COMPONENT(N43_Item);

}  // namespace bw
