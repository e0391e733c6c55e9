#include "frame/flow/controller.h"
#include "frame/flow/level_manager.h"
#include "frame/save/pref_info.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

class ShippedLevels : public GameFixture {};

// The scene's level counts are what the lists, the unlocks and the campaign's end rely on.
TEST_F(ShippedLevels, EveryCountedLevelExistsAndAFinishedCampaignOpensThemAll) {
    Play("boot");
    const LevelManager& levels = *LevelManager::Instance;
    for (int index = 0; index < kModeCount; ++index) {
        const auto mode = static_cast<GameMode>(index);
        const int total = levels.GetTotalLevel(mode);
        SCOPED_TRACE(EnumName(mode));
        ASSERT_GT(total, 0);
        for (int level = 1; level <= total; ++level)
            EXPECT_TRUE(content.Exists(LevelPath(mode, level))) << level;
        // The brain teasers keep levels in reserve for packs to come.
        if (mode != GameMode::IQ) {
            EXPECT_FALSE(content.Exists(LevelPath(mode, total + 1)));
        }
    }

    PrefInfo::SetTotalUnlockedLevel(levels.GetTotalLevel(GameMode::Block) + 1, GameMode::Block);
    for (int index = 1; index < kModeCount; ++index) {
        const auto mode = static_cast<GameMode>(index);
        EXPECT_EQ(Controller::Instance->GetMaxLevel(mode), levels.GetTotalLevel(mode)) << EnumName(mode);
    }
    const int cleared = levels.GetTotalLevel(GameMode::Block);
    const List<int>& packs = Controller::Instance->iqUnlockLevel;
    const int openPacks =
        static_cast<int>(std::ranges::count_if(packs, [&](int need) { return need <= cleared; }));
    EXPECT_EQ(openPacks * kLevelsPerPack, levels.GetTotalLevel(GameMode::IQ));
}

}  // namespace
}  // namespace bw
