#include "engine/render/renderer.h"
#include "platform/window.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

/// The game drawn after every tick, as on a phone.
class PicturesAheadFlowTest : public GameFixture {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    PicturesAheadFlowTest() {
        playtest.afterTick = [this] { renderer.Capture(kWidth, kHeight); };
    }

    platform::Window window{platform::Window::Kind::Offscreen, {kWidth, kHeight}};
    Renderer renderer;
};

TEST_F(PicturesAheadFlowTest, TheNextLevelsPicturesAreReadyBeforeItsFirstFrame) {
    Play("boot\nuntil Home/PlayNow\ntap Home/PlayNow\nuntil GameUI/Retry\nplay win\nuntil ResultPanel/Next");
    // What the result screen's time is there for: its worker threads are done by now on any phone.
    renderer.FinishPicturesAhead();
    playtest.afterTick = nullptr;
    Play("tap ResultPanel/Next");
    renderer.Capture(kWidth, kHeight);
    Play("expect text CampaignHeader/LevelLine \"Level 002\"");
    EXPECT_GT(renderer.Stats().madeAhead, 0);
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0);
}

}  // namespace
}  // namespace bw
