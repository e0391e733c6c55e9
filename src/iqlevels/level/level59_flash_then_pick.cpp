/*
 * Makes a choice correct only after another object has been tapped. Tapping the flash marks its
 * key as right and has the level play the stickman's reaction; a later tap on that key wins. The
 * two items share the key's right flag, so their order matters.
 */
#include "engine/animation/animator.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Set off the flash, then tap the one who blinks.
class Level59 : public StoryLevel {
public:
    Ref<stickmanAnimation59> stickman;

    Level59()
        : StoryLevel(
              {.startWait = 0.3f, .winWait = 1, .actsLose = false, .loseWait = 0.5f, .loss = Settles::Play}) {
    }

    static void Describe(Schema<Level59>& s) {
        s.Inherit<StoryLevel>();
        s.Required("stickman", &Level59::stickman);
        s.Method("PreWin", &Level59::PreWin);
    }

    void PreWin() { stickman->PlayB(); }

private:
    void SetUp() override { lead = stickman.Get(); }
};
BW_COMPONENT(Level59);

/// A candidate, who counts only once he has given himself away.
class select59 : public ChoiceItem<Level59, Taps::WhileStoryPlays> {
public:
    static void Describe(Schema<select59>& s) { DescribeChoice(s, "real"); }

private:
    void OnTap() override {
        // A tap on a wrong candidate, or on the key before the flash, does nothing and costs
        // nothing.
        if (right) levelScript->Win();
    }
};
BW_COMPONENT(select59);

/// The flash, whose animator plays "on".
class item59 : public StoryTapItem<Level59, Taps::WhileStoryPlays> {
public:
    Ref<select59> key;

    static void Describe(Schema<item59>& s) {
        s.Inherit<StoryTapItem>();
        s.Required("key", &item59::key);
    }

private:
    static constexpr float kRechargeSeconds = 0.4f;

    // Adds the recharge to the base class's own condition, so both must hold.
    bool AcceptsPress() const override { return canFlash_ && StoryTapItem::AcceptsPress(); }
    void OnTap() override { StartSequence(Flash()); }

    Sequence Flash() {
        // Nothing here clears this again, so one flash is enough for the key to stay right.
        key->right = true;
        GetComponent<Animator>()->Play("on");
        levelScript->PreWin();
        // Cleared before the wait, so that presses during the next 0.4 seconds are refused and
        // flashes do not overlap.
        canFlash_ = false;
        co_await Seconds(kRechargeSeconds);
        canFlash_ = true;
    }

    bool canFlash_ = true;
};
BW_COMPONENT(item59);

}  // namespace bw
