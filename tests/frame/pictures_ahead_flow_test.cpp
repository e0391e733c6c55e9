#include "engine/render/renderer.h"
#include "frame/flow/level_manager.h"
#include "platform/window.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

/// The game drawn after every tick, as on a phone, from a save given as script lines.
class PicturesAheadFlowTest : public GameFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    PicturesAheadFlowTest() {
        playtest.afterTick = [this] { renderer.Capture(kWidth, kHeight); };
    }

    platform::Window window{platform::Window::Kind::Offscreen, {kWidth, kHeight}};
    Renderer renderer;
};

TEST_P(PicturesAheadFlowTest, TheNextLevelIsReadyWithItsPicturesBeforeItsFirstFrame) {
    Play(GetParam());
    Play("boot\nuntil Home/PlayNow\ntap Home/PlayNow\nuntil GameUI/Retry\nplay win\nuntil ResultPanel/Next");
    const Ref<LevelMap> readied = LevelManager::Instance->Preloaded();
    ASSERT_TRUE(readied);
    // What the result screen's time is there for: its worker threads are done by now on any phone.
    renderer.FinishPicturesAhead();
    playtest.afterTick = nullptr;
    Play("tap ResultPanel/Next");
    renderer.Capture(kWidth, kHeight);
    EXPECT_EQ(LevelManager::Instance->selectedLevelMap, readied);
    EXPECT_GT(renderer.Stats().madeAhead, 0);
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0);
}

// A fresh save goes on to level 2; once the campaign is over the next level is dealt at random, at the win.
INSTANTIATE_TEST_SUITE_P(Saves, PicturesAheadFlowTest,
                         ::testing::Values("", "pref int TotalUnlockedLevel_Block 276"));

}  // namespace
}  // namespace bw
