/*
 * Keeps a television's rig in step with the level: it plays from the set-up on and changes to its
 * win when the level is won, with Button21 items as the choices.
 */
#include "iqlevels/level/story_items.h"

namespace bw {

/// Tap what brings the television back.
class Level21 : public StoryLevel {
public:
    Ref<RigWrapper> tv;

    Level21()
        : StoryLevel({.startWait = 0.3f,
                      .playsAtOnce = true,
                      .winWait = 1,
                      .win = Settles::Play,
                      .loss = Settles::Play}) {}

    static void Describe(Schema<Level21>& s) {
        DescribeWithLead(s);
        s.Required("tv", &Level21::tv);
    }

private:
    // Overrides the base set-up, so StoryLevel::SetUp must still be called here.
    void SetUp() override {
        tv->Play();
        StoryLevel::SetUp();
    }

    void OnWin() override { tv->Win(); }
};
BW_COMPONENT(Level21);

class Button21 : public ChoiceItem<Level21> {
public:
    static void Describe(Schema<Button21>& s) { DescribeChoice(s, "win"); }
};
BW_COMPONENT(Button21);

}  // namespace bw
