#include "iqkit/teaser.h"
#include "iqlevels/nv/aimed_item.h"
#include "iqlevels/nv/ease_to.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player brings Cupid to a couple.
class NV71 : public LoggedHost {
public:
    NV71() : LoggedHost({.winWait = 0.4f}) {}
};
BW_COMPONENT(NV71);

/// Wins at its target, and otherwise stays where it is dropped.
class NV71_Cupid : public AimedItem<NV71> {
    void OnDrop() override {
        if (SnapToTarget()) level->Win();
    }
};
BW_COMPONENT(NV71_Cupid);

/// Edges away a moment after it is tapped.
class NV71_Wrong : public TapItem {
public:
    float direct = 0;  ///< Half the step along x.

    NV71_Wrong() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV71_Wrong>& s) {
        s.Inherit<TapItem>();
        s.Required("direct", &NV71_Wrong::direct);
        s.Method("Move", &NV71_Wrong::Move);
    }

    void Move(float halfStep) {
        constexpr float kDelay = 0.7f;
        constexpr float kSeconds = 1;
        StartSequence(EaseTo(Owner(), Position() + Vec2{2 * halfStep, 0}, kSeconds, kDelay));
    }

private:
    void OnTap() override { Move(direct); }
};
BW_COMPONENT(NV71_Wrong);

}  // namespace bw
