#include "iqlevels/level/story_level.h"

namespace bw {

/// Opens on a close-up. The level binds its answers to `Win` and `Lose`.
class Level18 : public StoryLevel {
public:
    float startCamSize = 2.5f;
    float timeZoom1 = 1.5f;

    Level18() : StoryLevel({.actsWin = false, .winZoom = 0.8f, .actsLose = false, .loseZoom = 0.8f}) {}

    static void Describe(Schema<Level18>& s) {
        DescribeWithLead(s, "stickmanPos");
        s.Optional("startCamSize", &Level18::startCamSize).Min(1);
        s.Optional("timeZoom1", &Level18::timeZoom1).Min(0);
    }

private:
    void SetUp() override {
        staging.openingSize = startCamSize;
        staging.OpenDuringZoom(timeZoom1);
        StoryLevel::SetUp();
    }
};
BW_COMPONENT(Level18);

}  // namespace bw
