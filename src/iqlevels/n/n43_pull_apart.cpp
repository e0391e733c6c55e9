#include "iqkit/input/fingers.h"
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

/// One end. Held alone, it only drags `Move` about.
class N43_Item : public Component {
public:
    Ref<N43> levelS;
    Ref<N43_Item> other;
    Ref<Object> Move;

    static void Describe(Schema<N43_Item>& s) {
        s.Required("levelS", &N43_Item::levelS);
        s.Required("other", &N43_Item::other);
        s.Required("Move", &N43_Item::Move);
    }

    void Update() override {
        constexpr float kPull = 0.8f;
        const Vec2 before = finger_.Point();
        const FingerHold::State state = finger_.Update(TouchRect(Owner(), RectForm::Unscaled), CanPlay());
        if (!CanPlay()) return;
        RippleUnderFingers();
        if (!finger_.IsHeld()) return;
        if (!other->finger_.IsHeld()) {
            if (state == FingerHold::State::Held) Move->Translate(finger_.Point() - before);
            return;
        }
        const float gap = Distance(finger_.Point(), other->finger_.Point());
        if (state == FingerHold::State::Began) distance_ = other->distance_ = gap;
        if (gap - distance_ >= kPull) levelS->Win();
    }

private:
    FingerHold finger_;
    float distance_ = 0;  ///< Between the two fingers when the second took hold.
};
BW_COMPONENT(N43_Item);

}  // namespace bw
