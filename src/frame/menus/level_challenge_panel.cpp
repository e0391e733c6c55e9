/*
 * Fills the popup for one challenge mode and shows it in one of two states: the mode's level list,
 * or what is still needed to unlock it. The paging and the buttons are left to LevelListPanel,
 * which gets the mode, a starting page and two limits from here. From the locked state the player
 * can go straight on with the campaign.
 */
#include "frame/menus/level_challenge_panel.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/menus/home.h"
#include "frame/save/pref_info.h"

namespace bw {

BW_COMPONENT(LevelChallengePanel);

void LevelChallengePanel::Describe(Schema<LevelChallengePanel>& s) {
    s.Inherit<LevelListPanel>();
    s.Required("modeNameText", &LevelChallengePanel::modeNameText);
    s.Required("lockText", &LevelChallengePanel::lockText);
    s.Required("normalLevelText", &LevelChallengePanel::normalLevelText);
    s.Required("unlockObj", &LevelChallengePanel::unlockObj);
    s.Required("lockObj", &LevelChallengePanel::lockObj);
    s.Required("panelXmas", &LevelChallengePanel::panelXmas);
    s.Required("modePreviewImg", &LevelChallengePanel::modePreviewImg);
    s.Required("modeSprites", &LevelChallengePanel::modeSprites).Count(kModeCount - 1);
    s.Required("modeDisableSprites", &LevelChallengePanel::modeDisableSprites).Count(kModeCount - 1);
    s.Required("panelImg", &LevelChallengePanel::panelImg);
    s.Required("panelLockSprite", &LevelChallengePanel::panelLockSprite);
    s.Required("panelUnlockSprite", &LevelChallengePanel::panelUnlockSprite);
    s.Required("lockColor", &LevelChallengePanel::lockColor);
    s.Required("unlockColor", &LevelChallengePanel::unlockColor);
    s.Method("PlayNormalLevel", &LevelChallengePanel::PlayNormalLevel);
}

void LevelChallengePanel::SetUp(GameMode mode) {
    if (Home::Instance->isStarted) return;
    const bool isTest = Controller::Instance->isTest;
    const int opened = Controller::Instance->GetMaxLevel(mode);
    const bool isUnlocked = opened > 0 || isTest;

    ShowText(*modeNameText, Controller::ModeName(mode));
    modeNameText->color = isUnlocked ? unlockColor : lockColor;
    panelImg->sprite = isUnlocked ? panelUnlockSprite : panelLockSprite;
    // The sprite lists have no entry for the campaign, so the mode with index 1 takes entry 0. A
    // mode with index 0 must not come here, as it would ask for entry -1.
    modePreviewImg->sprite = (opened > 0 ? modeSprites : modeDisableSprites)[ModeIndex(mode) - 1];
    for (Object* trimming : panelXmas) trimming->SetActive(mode == GameMode::Xmas);
    unlockObj->SetActive(isUnlocked);
    lockObj->SetActive(!isUnlocked);

    if (isUnlocked) {
        // The page is that of the unlocked level itself, so a mode whose unlocked level ends a page opens at
        // the page after it.
        const int total = LevelManager::Instance->GetTotalLevel(mode);
        const int unlocked = PrefInfo::GetTotalUnlockedLevel(mode);
        // With 20 levels a page and 50 in total, unlocked level 20 gives 20 / 20 = page 1, counted
        // from 0. The cap at total - 1 keeps a finished mode on its last page: 51 becomes 49,
        // which is page 2. The floor covers a mode without levels, where total - 1 is -1.
        const int page = std::max(std::min(unlocked, total - 1), 0) / LevelsPerPage();
        // Unlocked level 8 with only 5 opened gives 5. In test mode with nothing opened it is 0,
        // which matches no button's number, so none is marked as reached.
        const int reached = std::min({unlocked, total, opened});
        ListLevels(mode, page, reached, isTest ? total : reached);
    } else {
        ShowText(*normalLevelText, LevelLabel(PrefInfo::GetTotalUnlockedLevel(GameMode::Block)));
        ShowText(*lockText, Localize(Loc::ID::ChallengePopUp::LockText, Controller::FirstUnlockLevel(mode)));
    }
    Show();
}

void LevelChallengePanel::PlayNormalLevel() {
    // Only the call that really closes the panel starts the level, so a second tap during the
    // closing animation ends here.
    if (!CloseOnce()) return;
    Controller::Instance->PlayChallenge(GameController::Instance->CampaignLevel(), GameMode::Block);
}

}  // namespace bw
