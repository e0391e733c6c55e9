/*
 * Lets an object be dragged along a horizontal line and wins when it is released between two
 * markers. The win then hides another object of the scene.
 */
#include "iqlevels/level/story_items.h"

namespace bw {

/// Slide one thing sideways to its place, or shake the phone.
class Level36 : public ShakeLevel {
public:
    Ref<Object> nofication;  ///< Hidden on a win.

    Level36() : ShakeLevel({.startWait = 0.3f, .winWait = 1.1f, .win = Settles::Nothing}) {}

    static void Describe(Schema<Level36>& s) {
        DescribeWithLead(s);
        s.Required("nofication", &Level36::nofication);
    }

private:
    void OnWin() override { nofication->SetActive(false); }
};
BW_COMPONENT(Level36);

/// Keeps its height.
class item36 : public StoryDragItem<Level36, StoryNeed::Optional> {
public:
    Ref<Object> minDesP, maxDesP;

    static void Describe(Schema<item36>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("minDesP", &item36::minDesP);
        s.Required("maxDesP", &item36::maxDesP);
    }

private:
    // Only x follows the drag, which is why the drop test need not look at the height.
    void Follow(Vec2 position) override { SetPosition({position.x, Position().y}); }

    void OnDrop() override {
        const float x = Position().x;
        // Both ends count, and minDesP must lie left of maxDesP: with markers at 1 and 2, a drop
        // at 2 fits and one at 2.1 goes home.
        const bool inBand = minDesP->Position().x <= x && x <= maxDesP->Position().x;
        if (!inBand || !CanPlay()) return GoHome();
        if (HasScript()) levelScript->Win();
    }
};
BW_COMPONENT(item36);

}  // namespace bw
