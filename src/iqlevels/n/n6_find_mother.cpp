#include "engine/animation/animator.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// Move or pinch away what hides the mother, then tap her.
class N6 : public LevelHost {
public:
    N6() : LevelHost({.winWait = 0.1f, .loseWait = 0.1f}) {}
};
BW_COMPONENT(N6);

class N6_Mother : public HostedTapItem<N6, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogWarning("N6_WinApple: level script null");
        levelS->Win();
    }
};
BW_COMPONENT(N6_Mother);

/// A cover to drag aside.
class N6_MovePan : public DragItem {};
BW_COMPONENT(N6_MovePan);

/// A cover that a pinch shrinks.
class N6_PanV2 : public Component {
public:
    Ref<Animator> anim;  ///< Shrinks it in the state "win".

    static void Describe(Schema<N6_PanV2>& s) { s.Required("anim", &N6_PanV2::anim); }

    /// The first two touches on the screen, whichever fingers those are; the pinch is measured from the
    /// moment the second landed.
    void LateUpdate() override {
        const List<Touch> touches = LevelTouches();
        if (touches.Count() < 2 || !CanPlay()) return;
        TapEffect::On(touches[0].world);
        TapEffect::On(touches[1].world);
        const float gap = Distance(touches[0].screen, touches[1].screen);
        if (touches[1].phase == TouchPhase::Began) firstDistance_ = gap;
        const bool moved = touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved;
        if (moved && gap < firstDistance_ && firstDistance_ - gap >= 1) anim->Play("win");
    }

private:
    float firstDistance_ = 0;  ///< Pixels.
};
BW_COMPONENT(N6_PanV2);

}  // namespace bw
