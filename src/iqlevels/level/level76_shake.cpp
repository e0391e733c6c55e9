#include "engine/animation/animator.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// An actor without a rig: the states "idle" and "win" of its own animator.
class StickmanAnimation76 : public Component {
public:
    static void Describe(Schema<StickmanAnimation76>& s) {
        s.Method("Play", &StickmanAnimation76::Play);
        s.Method("Win", &StickmanAnimation76::Win);
        s.Method("Lose", &StickmanAnimation76::Lose);
    }

    void Play() { GetComponent<Animator>()->Play("idle"); }
    void Win() { GetComponent<Animator>()->Play("win"); }
    void Lose() {}  ///< It has no state for a loss.
};
BW_COMPONENT(StickmanAnimation76);

/// Shake the phone.
class Level76 : public ShakeLevel {
public:
    Ref<StickmanAnimation76> stickman;

    Level76() : ShakeLevel({.zoomIn = 1, .winZoom = 1, .winWait = 2, .loseZoom = 1}) {}

    static void Describe(Schema<Level76>& s) {
        s.Inherit<StoryLevel>();
        s.Required("stickman", &Level76::stickman);
        s.Optional("stickmanPostition", &Level76::leadMark);
    }

private:
    void SetUp() override {
        StepOn(stickman->Owner());
        stickman->Play();
    }

    void OnWin() override { stickman->Win(); }
};
BW_COMPONENT(Level76);

}  // namespace bw
