/*
 * Wins once two fingers have parted by at least one pixel while the play gate is open. The item
 * follows the fingers in its late update, starts its own animator's clip and then tells the level.
 */
#include "engine/animation/animator.h"
#include "iqkit/input/fingers.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Spread two fingers.
class Level66 : public StoryLevel {
public:
    Level66() : StoryLevel({.actsLose = false}) {}
    static void Describe(Schema<Level66>& s) { DescribeWithLead(s); }
};
BW_COMPONENT(Level66);

/// What the fingers part. They may be anywhere on the level.
class Level66_Item : public Component {
public:
    Ref<Level66> levelS;
    Ref<Animator> anim;

    static void Describe(Schema<Level66_Item>& s) {
        s.Required("levelS", &Level66_Item::levelS);
        s.Required("anim", &Level66_Item::anim);
    }

    void LateUpdate() override {
        // The tracker is updated before the gate is asked, so it goes on following the fingers
        // while the gate is closed.
        if (!fingers_.Update() || !CanPlay()) return;
        TapEffect::On(fingers_.First().world);
        TapEffect::On(fingers_.Second().world);
        if (!fingers_.Moved() || fingers_.SpreadPixels() < kSpreadPixels) return;
        anim->Play("win");
        levelS->Win();
    }

private:
    static constexpr float kSpreadPixels = 1;

    TwoFingers fingers_;
};
BW_COMPONENT(Level66_Item);

}  // namespace bw
