#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "engine/render/renderer.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/flow/level_manager.h"
#include "platform/window.h"
#include "support/game_fixture.h"
#include "tiles/inventory.h"

namespace bw {
namespace {

/// The game drawn after every tick, as on a phone.
class DrawnGame : public GameFixture {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    DrawnGame() {
        playtest.afterTick = [this] { Draw(); };
    }

    /// Counts what the worker threads made that the frames took: they take it before it shows.
    void Draw() {
        renderer.Capture(kWidth, kHeight);
        madeAhead += renderer.Stats().madeAhead;
    }

    /// Taps, and draws the first frame after the tap, once the worker threads have done what they were
    /// given: the time that the screen before stood for.
    void TapAndDraw(const std::string& button) {
        renderer.FinishPicturesAhead();
        playtest.afterTick = nullptr;
        Play("tap " + button);
        Draw();
    }

    int madeAhead = 0;

    platform::Window window{platform::Window::Kind::Offscreen, {kWidth, kHeight}};
    Renderer renderer;
};

/// From a save given as script lines.
class PicturesAheadFlowTest : public DrawnGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(PicturesAheadFlowTest, TheNextLevelIsReadyWithItsPicturesBeforeItsFirstFrame) {
    Play(GetParam());
    Play("boot\nuntil Home/PlayNow\ntap Home/PlayNow\nuntil GameUI/Retry");
    const int before = madeAhead;
    Play("play win\nuntil ResultPanel/Next");
    const Ref<LevelMap> readied = LevelManager::Instance->Preloaded();
    ASSERT_TRUE(readied);
    // What the result screen's time is there for: its worker threads are done by now on any phone.
    TapAndDraw("ResultPanel/Next");
    EXPECT_EQ(LevelManager::Instance->selectedLevelMap, readied);
    EXPECT_GT(madeAhead, before);
    EXPECT_EQ(renderer.Stats().standIns, 0) << "every picture at the size it shows at";
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0);
}

/// The kinds that lie on the board.
std::set<int> KindsShown() {
    std::set<int> kinds;
    for (const Tiles::Cell cell : Inventory::instance->Board().Occupied())
        kinds.insert(Inventory::instance->Board()[cell]);
    return kinds;
}

TEST_F(DrawnGame, ARetryDealsAFreshBoardWhoseFacesAreReadyBeforeItsFirstFrame) {
    // A late level, which deals from every face of its set.
    Play("pref int TotalUnlockedLevel_Block 200\nlevel Pikachu:26\nwait 1");
    const std::set<int> first = KindsShown();
    const int before = madeAhead;
    Play("play win\nuntil ResultPanel/Retry");
    TapAndDraw("ResultPanel/Retry");
    const std::set<int> second = KindsShown();
    ASSERT_FALSE(std::ranges::includes(first, second)) << "the fresh deal shows faces that the first had not";
    EXPECT_GT(madeAhead, before);
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0) << fmt::format("{}", renderer.Stats().madeNowNames);
}

TEST_F(DrawnGame, ALevelOfAnotherModeIsMadeAheadInThatModesLook) {
    Play("pref int TotalUnlockedLevel_Block 200\nboot\nuntil Home/PlayNow");
    // From home, where the mode is still the campaign's; the costumes go on as the level is built.
    ASSERT_TRUE(Controller::Instance->PlayChallenge(6, GameMode::Halloween));
    Play("wait 0.02");
    renderer.FinishPicturesAhead();
    std::vector<std::string> madeNow;
    playtest.afterTick = [&] {
        Draw();
        const std::vector<std::string>& names = renderer.Stats().madeNowNames;
        madeNow.insert(madeNow.end(), names.begin(), names.end());
    };
    Play("wait 3");
    ASSERT_EQ(GameController::Instance->currentMode, GameMode::Halloween);
    EXPECT_FALSE(std::ranges::any_of(madeNow, [](const std::string& name) {
        return name.find("pumpkin") != std::string::npos || name.find("halloween") != std::string::npos;
    })) << fmt::format("{}", madeNow);
}

// A fresh save goes on to level 2; once the campaign is over the next level is dealt at random, at the win.
INSTANTIATE_TEST_SUITE_P(Saves, PicturesAheadFlowTest,
                         ::testing::Values("", "pref int TotalUnlockedLevel_Block 276"));

}  // namespace
}  // namespace bw
