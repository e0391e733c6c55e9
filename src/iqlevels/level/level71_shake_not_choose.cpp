/*
 * Sets two wrong taps against one right shake. A tap on a side reaches the level's loss for that
 * side, which starts the matching clip and then the common loss. The shake is polled by the base
 * class, which settles the story and wins.
 */
#include "engine/animation/rig.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Has a mishap for each side.
class StickmanAnimation71 : public Lv1Actor<Cue::Loop, Cue::Once, Cue::None> {
public:
    std::string LV1_LoseL = "lose";
    std::string LV1_LoseR = "lose";

    static void Describe(Schema<StickmanAnimation71>& s) {
        s.Inherit<Lv1Actor>();
        s.Optional("LV1_LoseL", &StickmanAnimation71::LV1_LoseL);
        s.Optional("LV1_LoseR", &StickmanAnimation71::LV1_LoseR);
    }

    void OnLoad() override { TheRig().CheckClips({LV_Play, LV_Win, LV1_LoseL, LV1_LoseR}); }
    void LoseL() { Once(LV1_LoseL); }
    void LoseR() { Once(LV1_LoseR); }
};
BW_COMPONENT(StickmanAnimation71);

/// Left and right are both wrong: shake the phone.
class Level71 : public ShakeLevel {
public:
    Ref<StickmanAnimation71> stickman;

    // `loss` stays at `Nothing`, so `canPlay` outlasts a loss and a later shake can still win.
    Level71() : ShakeLevel({.zoomIn = 1, .winZoom = 1, .winWait = 2, .loseZoom = 1}) {}

    static void Describe(Schema<Level71>& s) {
        s.Inherit<StoryLevel>();
        s.Required("stickman", &Level71::stickman);
        s.Optional("stickmanPostition", &Level71::leadMark);
        s.Method("LoseL", &Level71::LoseL);
        s.Method("LoseR", &Level71::LoseR);
    }

    // `stickman` doubles as the base's `lead`. With no lead, `SetUp` would return early, and `Win`
    // and `Lose` would cue nobody.
    void OnCreate() override { lead = stickman.Get(); }

    void LoseL() {
        stickman->LoseL();
        Lose();
    }

    void LoseR() {
        stickman->LoseR();
        Lose();
    }
};
BW_COMPONENT(Level71);

/// One of the two sides.
class item71 : public StoryTapItem<Level71, Taps::WhileStoryPlays> {
public:
    bool left = false;

    static void Describe(Schema<item71>& s) {
        s.Inherit<StoryTapItem>();
        s.Optional("left", &item71::left);
    }

private:
    void OnTap() override { left ? levelScript->LoseL() : levelScript->LoseR(); }
};
BW_COMPONENT(item71);

}  // namespace bw
