#include "iqlevels/level/story_level.h"

namespace bw {

/// The lead comes to life during the opening. The level binds its answers to `Win` and `Lose`.
class Level72 : public StoryLevel {
public:
    Level72()
        : StoryLevel({.zoomIn = 1, .startWait = 1.3f, .winZoom = 1, .win = Settles::Play, .loseZoom = 1}) {}
    static void Describe(Schema<Level72>& s) { DescribeWithLead(s); }

    void ResetLevel() override {
        canPlay = true;
        lead->Play();
    }

private:
    static constexpr float kCueWait = 0.5f;

    void SetUp() override {
        StepOn(lead->Owner());
        StartSequence(CueLead());
    }

    Sequence CueLead() {
        co_await Seconds(kCueWait);
        lead->Play();
    }
};
BW_COMPONENT(Level72);

}  // namespace bw
