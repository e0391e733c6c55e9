/*
 * Opens the campaign's level list at the page of the player's current level, and asks for a heart
 * before a chosen level starts.
 */
#include "frame/menus/level_select_panel.h"

#include <algorithm>

#include "frame/economy/hearts.h"
#include "frame/flow/game_controller.h"
#include "frame/menus/home.h"

namespace bw {

BW_COMPONENT(LevelSelectPanel);

void LevelSelectPanel::Describe(Schema<LevelSelectPanel>& s) {
    s.Inherit<LevelListPanel>();
    s.Method("SetUp", &LevelSelectPanel::SetUp);
}

void LevelSelectPanel::SetUp() {
    if (Home::Instance->isStarted) return;
    const int reached = GameController::Instance->CampaignLevel();
    logsButtons_ = true;
    // Here the page is the one that holds the reached level: with 20 a page, level 20 gives 19 /
    // 20 = page 0. That level is also the last one that can be chosen.
    ListLevels(GameMode::Block, std::max(reached - 1, 0) / LevelsPerPage(), reached, reached);
    Show();
}

void LevelSelectPanel::OnSelected(const LevelButton& button) {
    // The order matters: a tap on a closing panel stops at IsOpen and does not reach the heart
    // check.
    if (IsOpen() && Hearts::RequireOne()) LevelListPanel::OnSelected(button);
}

}  // namespace bw
