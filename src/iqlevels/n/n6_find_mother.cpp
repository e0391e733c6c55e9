#include "engine/animation/animator.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/tap_to_win.h"

namespace bw {

/// Move or pinch away what hides the mother, then tap her.
class N6 : public LevelHost {
public:
    N6() : LevelHost({.winWait = 0.1f, .loseWait = 0.1f}) {}
};
BW_COMPONENT(N6);

class N6_Mother : public TapToWin<N6> {};
BW_COMPONENT(N6_Mother);

/// A cover to drag aside.
class N6_MovePan : public DragItem {};
BW_COMPONENT(N6_MovePan);

/// A cover that a pinch shrinks.
class N6_PanV2 : public Component {
public:
    Ref<Animator> anim;  ///< Shrinks it in the state "win".

    static void Describe(Schema<N6_PanV2>& s) { s.Required("anim", &N6_PanV2::anim); }

    void LateUpdate() override {
        if (!fingers_.Update() || !CanPlay()) return;
        TapEffect::On(fingers_.Second().world);
        if (fingers_.Moved() && fingers_.SpreadPixels() <= -1) anim->Play("win");
    }

private:
    TwoFingers fingers_;
};
BW_COMPONENT(N6_PanV2);

}  // namespace bw
