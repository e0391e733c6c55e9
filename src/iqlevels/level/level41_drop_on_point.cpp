/*
 * Wins when a dragged object is released close enough to a target point, and then loops a clip on
 * a rig if the scene supplies one. The drop handler makes the decision and the level only reacts
 * to it.
 */
#include "engine/animation/rig.h"
#include "iqkit/input/shake.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Drop one thing on its spot.
class Level41 : public StoryLevel {
public:
    Ref<Rig> rig;
    std::string winClip = "cheer";

    Level41()
        : StoryLevel({.startWait = 0.5f, .win = Settles::Nothing, .loseWait = 0, .loseEndsGame = false}) {}

    static void Describe(Schema<Level41>& s) {
        s.Inherit<StoryLevel>();
        s.Optional("anim", &Level41::rig);
        s.Optional("animationWin", &Level41::winClip);
    }

    void OnLoad() override {
        // The rig is optional, so both its uses are guarded.
        if (rig) rig->CheckClips({winClip});
    }

private:
    void SetUp() override { Shake::instance->Check(); }

    void OnWin() override {
        if (rig) rig->Loop(winClip);
    }
};
BW_COMPONENT(Level41);

/// Goes home from anywhere but its spot.
class item41 : public StoryDragItem<Level41, StoryNeed::Optional> {
public:
    Ref<Object> desPos;

    static void Describe(Schema<item41>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &item41::desPos);
    }

private:
    static constexpr float kReach = 0.5f;

    void OnDrop() override {
        // While play is closed a release changes nothing here: the item is neither judged nor sent
        // home.
        if (!CanPlay()) return;
        if (!IsNear(*desPos, kReach)) return GoHome();
        // A hit does not move the item onto desPos, and without a level script it has no further
        // effect.
        if (HasScript()) levelScript->Win();
    }
};
BW_COMPONENT(item41);

/// Something to drag about that settles nothing.
class ShakingItem : public DragItem {};
BW_COMPONENT(ShakingItem);

}  // namespace bw
