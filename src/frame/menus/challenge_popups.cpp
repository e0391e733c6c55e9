/*
 * Fills in and shows the popups that come between levels, and carries out their buttons. A
 * challenge popup's SetUp writes its own texts and then calls Celebrate, which adds the sound, the
 * fireworks, the mode's name and picture, and shows the panel last. Button handlers go through
 * CloseOnce first and do nothing more when it returns false. They then hand over to the game
 * controller, the main controller or the heart panel, reached through their static instances.
 */
#include "frame/menus/challenge_popups.h"

#include <algorithm>

#include "engine/render/pictures_ahead.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/heart_panel.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/save/pref_info.h"
#include "frame/service_hub.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kUnlockVolume = 0.7f;
// Passed to RandomCampaignLevel by the random popup only; random play on the home screen leaves
// the argument out.
constexpr int kFirstOfferedLevel = 50;

}  // namespace

BW_COMPONENT(NewChallengePanel);
BW_COMPONENT(FinishChallengePanel);
BW_COMPONENT(FinishEndlessPanel);
BW_COMPONENT(RandomLevelPanel);

void ChallengePopup::Describe(Schema<ChallengePopup>& s) {
    s.Inherit<Panel>();
    s.Required("modeText", &ChallengePopup::modeText);
    s.Required("previewImg", &ChallengePopup::previewImg);
    // One picture for each mode but Block. Celebrate and MakeAhead therefore take one off the
    // mode's index, and neither may be called with Block.
    s.Required("previewSprites", &ChallengePopup::previewSprites).Count(kModeCount - 1);
    s.Required("clip", &ChallengePopup::clip);
}

void ChallengePopup::Celebrate(GameMode mode, float volume) {
    SoundManager::Instance->PlaySFX(clip, volume);
    EffectManager::Instance->PlayFireWork2();
    ShowText(*modeText, Controller::ModeName(mode));
    previewImg->sprite = previewSprites[ModeIndex(mode) - 1];
    Show();
}

void ChallengePopup::MakeAhead(GameMode mode) {
    // Hidden until then; its name is the one that it will show.
    ShowText(*modeText, Controller::ModeName(mode));
    MakePicturesAhead(&Owner());
    // The image gets this sprite only in Celebrate, so asking for the owner's pictures does not
    // cover it.
    MakePicturesAhead(previewImg, previewSprites[ModeIndex(mode) - 1]);
}

void NewChallengePanel::Describe(Schema<NewChallengePanel>& s) {
    s.Inherit<ChallengePopup>();
    s.Required("messageText", &NewChallengePanel::messageText);
    s.Required("lvText", &NewChallengePanel::lvText);
    s.Method("PlayNow", &NewChallengePanel::PlayNow);
    s.Method("ContinueNormalMode", &NewChallengePanel::ContinueNormalMode);
}

void NewChallengePanel::SetUp(GameMode mode) {
    currentMode_ = mode;
    // A highest level within the first batch means that the mode has just opened; beyond that, the
    // message speaks of more levels.
    const bool isNew = Controller::Instance->GetMaxLevel(mode) <= Controller::kLevelsPerUnlock;
    ShowText(*messageText, Localize(isNew ? Loc::ID::NewMode::NewModeUnlockedText
                                          : Loc::ID::NewMode::MoreLevelUnlockedText));
    ShowText(*lvText, LevelLabel(GameController::Instance->CampaignLevel()));
    Celebrate(mode, kUnlockVolume);
}

void NewChallengePanel::PlayNow() {
    if (!CloseOnce()) return;
    // The unlocked level can run past the levels that exist, so the smaller number wins: 21
    // unlocked out of 20 starts level 20.
    const int level = std::min(PrefInfo::GetTotalUnlockedLevel(currentMode_),
                               LevelManager::Instance->GetTotalLevel(currentMode_));
    GameController::Instance->SetUp(level, currentMode_);
    Services().LogEvent("NEWCHALLENGEPANEL_" + EnumName(currentMode_) + "_PLAYNOW");
}

void NewChallengePanel::ContinueNormalMode() {
    if (!CloseOnce()) return;
    GameController::Instance->NextLevel();
    Services().LogEvent("NEWCHALLENGEPANEL_" + EnumName(currentMode_) + "_CONTINUENORMALMODE");
}

void FinishChallengePanel::Describe(Schema<FinishChallengePanel>& s) {
    s.Inherit<ChallengePopup>();
    s.Required("playText", &FinishChallengePanel::playText);
    s.Method("PlayNormalLevel", &FinishChallengePanel::PlayNormalLevel);
}

void FinishChallengePanel::SetUp(GameMode mode) {
    ShowText(*playText,
             fmt::format("{}\n<size=25><color=#4C8029>{}", Localize(Loc::ID::Common::PlayNormalModeText),
                         LevelLabel(PrefInfo::GetTotalUnlockedLevel(GameMode::Block))));
    Celebrate(mode, 1);
}

// Goes by the hearts as they are stored: the hearts popup gives those that time has brought back.
void FinishChallengePanel::PlayNormalLevel() {
    // The back key ends up here too, so leaving the popup by either way has the same outcome.
    if (!CloseOnce()) return;
    GameController& game = *GameController::Instance;
    if (PrefInfo::GetHeart() > 0) {
        game.SetUp(game.CampaignLevel(), GameMode::Block);
    } else {
        // Without a heart no level starts: the game closes, and the heart panel opens in its
        // place.
        game.Close();
        HeartPanel::Instance->SetUp();
    }
}

void FinishEndlessPanel::Describe(Schema<FinishEndlessPanel>& s) {
    s.Inherit<Panel>();
    s.Required("messageText", &FinishEndlessPanel::messageText);
}

void FinishEndlessPanel::SetUp(const std::string& message) {
    // Shown as passed in; the caller chooses the wording and its language.
    messageText->text = message;
    Show();
}

void RandomLevelPanel::Describe(Schema<RandomLevelPanel>& s) {
    s.Inherit<Panel>();
    s.Method("PlayRandom", &RandomLevelPanel::PlayRandom);
}

void RandomLevelPanel::PlayRandom() {
    if (!CloseOnce()) return;
    GameController& game = *GameController::Instance;
    const int level = game.RandomCampaignLevel(kFirstOfferedLevel);
    Log("RANDOM MISSION: {}", level);
    Controller::Instance->PlayChallenge(level, GameMode::Block);
    // Raised once PlayChallenge has returned. Home::PlayNow reads it to choose between a random
    // level and the unlocked one.
    game.isRandom = true;
}

}  // namespace bw
