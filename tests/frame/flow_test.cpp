#include "engine/render/camera.h"
#include "frame/save/progress.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::Le;

class FlowTest : public FrameFixture {};

TEST_F(FlowTest, AFirstClearPaysAndUnlocksAndAReplayOnlyPaysALittle) {
    Play("boot\n tap Home/PlayNow\n until GameUI/Retry");
    const float iq = PrefInfo::GetIQ();
    EXPECT_THAT(iq, AllOf(Ge(80.35f), Le(80.45f)));
    Play(R"(tap Win
            tap Die
            until ResultPanel/Next
            expect pref TotalUnlockedLevel_Block 2
            expect pref Stats_1_Block 31
            expect pref Stats_2_Block 01
            expect pref Coin 30)");
    const float raised = PrefInfo::GetIQ();
    EXPECT_THAT(raised - iq, AllOf(Ge(0.349f), Le(0.451f)));
    EXPECT_THAT(Hub().events, Contains("FINISHLEVEL_001"));

    const Ref<LevelMap> map = CurrentMap();
    Play("wait 2\n tap ResultPanel/Retry\n until GameUI/Retry");
    EXPECT_EQ(CurrentMap(), map);
    EXPECT_EQ(map->content->name, "map1");
    EXPECT_EQ(Camera::Main()->orthographicSize, 5);
    Play("tap Win\n until ResultPanel/Next\n expect pref TotalUnlockedLevel_Block 2\n expect pref Coin 32");
    EXPECT_EQ(PrefInfo::GetIQ(), raised);

    Play("tap ResultPanel/Next\n wait 1");
    EXPECT_EQ(Where(), "Block:2");
    EXPECT_FALSE(map);
}

}  // namespace
}  // namespace bw
