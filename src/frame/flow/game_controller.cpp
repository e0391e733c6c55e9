/*
 * Takes an attempt at a level from set-up to result and picks what comes next. SetUp loads the
 * level, ends what the last attempt left running and resets the shared attempt state; the level
 * then reports FinishLevel or GameOver, and once isLevelDone is set further reports are ignored. A
 * win saves progress and coins before a milestone popup or the result is shown, while a loss in
 * the IQ mode takes energy until none is left and then rewinds progress. The rewind and the rating
 * prompt wait in the one sequence held by interlude_, which SetUp and ToLevelMenu stop.
 */
#include "frame/flow/game_controller.h"

#include <algorithm>

#include "engine/device/prefs.h"
#include "engine/input/desktop_phone.h"
#include "engine/particles/particle_system.h"
#include "engine/render/pictures_ahead.h"
#include "frame/economy/coin_manager.h"
#include "frame/economy/heart_panel.h"
#include "frame/economy/hearts.h"
#include "frame/flow/controller.h"
#include "frame/localize/localization.h"
#include "frame/menus/challenge_popups.h"
#include "frame/menus/setting_panel.h"
#include "frame/popups/continue_panel.h"
#include "frame/popups/level_rewind_panel.h"
#include "frame/popups/message_panel.h"
#include "frame/popups/no_internet_panel.h"
#include "frame/popups/rate_panel.h"
#include "frame/save/pref_info.h"
#include "frame/save/progress.h"
#include "frame/screens/game_ui.h"
#include "frame/screens/progress_strip.h"
#include "frame/screens/result_panel.h"
#include "frame/screens/result_panel_fail.h"
#include "frame/service_hub.h"
#include "frame/sound/sound_manager.h"
#include "frame/view/back_ground_manager.h"
#include "frame/view/camera_shake.h"

namespace bw {
namespace {

constexpr int kFirstClearCoins = 30;
constexpr int kReplayCoins = 2;
constexpr int kDefaultRatingLevel = 10;
constexpr float kThemeVolume = 0.6f;
constexpr float kResultVolume = 0.8f;
constexpr float kRewindDelay = 1;
constexpr float kZoomSize = 2.5f;
constexpr Vec2 kZoomOffset{0, -0.25f};

bool IsUp(const Panel* panel) {
    return panel && panel->IsShown();
}

}  // namespace

BW_COMPONENT(GameController);

void GameController::Describe(Schema<GameController>& s) {
    s.Required("levelManager", &GameController::levelManager);
    s.Required("ps", &GameController::ps);
    s.Method("Retry", &GameController::Retry);
    s.Method("Close", &GameController::Close);
    s.Method("ToLevelMenu", &GameController::ToLevelMenu);
    s.Method("ActiveUI", &GameController::ActiveUI);
}

void GameController::OnCreate() {
    if (!Instance) Instance = this;
}

void GameController::Start() {
    SettingPanel::onChangedListener->Add(this, [this] { OnChanged(); });
}

void GameController::OnChanged() {
    if (SettingPanel::IsLowSettings()) {
        ps->Stop();
    } else {
        ps->Play();
    }
}

bool GameController::SetUp(int level, GameMode mode) {
    // Tried first, so a level that cannot be loaded leaves playCount and the current level as they
    // were.
    if (!levelManager->Preload(level, mode)) {
        ReportBrokenLevel();
        return false;
    }
    Log("SET UP GAME {} {}", level, EnumName(mode));
    EndInterlude();
    CameraShake::Instance->Restore();
    DesktopPhone::Reset();
    PrepareLevel(level, mode);
    SetScenery(level, mode);
    Services().OnLevelStarted(level, mode);
    return true;
}

void GameController::PrepareLevel(int level, GameMode mode) {
    // The old HUD and map are put away while CurrentMap() still gives the old map;
    // levelManager->SetUp brings in the new one below.
    Clear();
    isInLevel_ = canDrawPin = true;
    isLevelDone = isInstantWin = false;
    currentEarnedCoin = 0;
    currentLevel = level;
    currentMode = mode;
    ++playCount;
    Log("PREARE LEVEL {}", level);
    levelManager->SetUp(level, mode);
    GameUI::Instance->SetUp(level, mode);
    // Its parts fade in once the cover lifts; they are made while it holds, and the popup that its win
    // shows in place of the result, if any, while it is played.
    MakePicturesAhead(&GameUI::Instance->Owner());
    // Asked after currentLevel and currentMode are set, because MilestoneMode reads them. Passing
    // false avoids the log line that belongs to the win.
    if (const std::optional<GameMode> celebrated = MilestoneMode(false)) {
        ChallengePopup* popup = mode == GameMode::Block
                                    ? static_cast<ChallengePopup*>(NewChallengePanel::Instance)
                                    : FinishChallengePanel::Instance;
        if (popup) popup->MakeAhead(*celebrated);
    }
}

void GameController::SetScenery(int level, GameMode mode) {
    SoundManager::Instance->PlayMusic(SFX::theme, kThemeVolume);
    if (mode == GameMode::Block) {
        OnChanged();
        BackGroundManager::Instance->SetForCampaignLevel(level);
    } else {
        ps->Stop();
        BackGroundManager::Instance->Set(mode);
    }
    if (const Ref<ITapRipple> ripple = Linked<ITapRipple>()) ripple->SetRippleShown(mode == GameMode::IQ);
}

void GameController::Clear() {
    GameUI::Instance->Deactive();
    if (const Ref<LevelMap> map = CurrentMap()) map->Deactive();
}

void GameController::FinishLevel() {
    if (isLevelDone) return;
    isLevelDone = true;
    results.push_back({currentMode, currentLevel, true});
    Log("FINISH LEVEL {}", currentLevel);

    // Also tells whether this is the first clear, without which a campaign level adds no IQ. A
    // repeated win in the IQ mode moves the unlocked level on just from the highest one: with 21
    // unlocked after a rewind, winning 21 gives 22, while winning 15 leaves it at 21.
    const bool firstClear = Progress::RecordClear(currentLevel, currentMode);
    if (firstClear && currentMode == GameMode::Block)
        PrefInfo::SetIQ(PrefInfo::GetIQ() + Progress::DrawIQGain(currentLevel));
    // After a rewind the player works through levels that already have their stars.
    if (!firstClear && currentMode == GameMode::IQ &&
        currentLevel == PrefInfo::GetTotalUnlockedLevel(GameMode::IQ))
        PrefInfo::SetTotalUnlockedLevel(currentLevel + 1, GameMode::IQ);
    // Must come before the result is shown, which is given currentEarnedCoin.
    Earn(firstClear);

    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(sound.soundPrefab.GetWinClip(), kResultVolume);
    if (!ShowMilestone()) GameUI::Instance->ShowResult(currentLevel, currentEarnedCoin);
    sound.StopMusic();
    Services().LogEvent("FINISHLEVEL_" + Padded(currentLevel));
    // Comes last, because it looks at whether the popup from ShowMilestone is open.
    MakeAheadWhatFollows();
}

void GameController::MakeAheadWhatFollows() {
    if (ResultPanel::Instance) MakePicturesAhead(&ResultPanel::Instance->Owner());
    // The popup at the end of a pack of teasers leads on to the campaign.
    if (currentMode != GameMode::Block && FinishChallengePanel::Instance &&
        FinishChallengePanel::Instance->IsOpen())
        return MakeCampaignLevelAhead(CampaignLevel());
    // A random next level is drawn only when the player asks for it, and the last has none after it.
    if (currentLevel >= levelManager->GetTotalLevel(currentMode)) return;
    // Once the campaign is over, the level that the next button deals is dealt now, so that it can be made
    // ready too; it is kept until that button is pressed.
    const bool randomNext = currentMode == GameMode::Block && isRandom && SettingPanel::IsRandom();
    if (randomNext && !dealtNext_) dealtNext_ = RandomCampaignLevel();
    // Must agree with the choice in NextLevel, or the wrong level is made ready.
    const int next = randomNext ? *dealtNext_ : currentLevel + 1;
    if (currentMode == GameMode::Block) return MakeCampaignLevelAhead(next);
    if (const Ref<LevelMap> map = levelManager->PreloadAhead(next, currentMode)) MakeLevelAhead(*map);
}

void GameController::MakeCampaignLevelAhead(int level) {
    if (const Ref<LevelMap> map = levelManager->PreloadAhead(level, GameMode::Block)) MakeLevelAhead(*map);
    if (BackGroundManager::Instance) BackGroundManager::Instance->MakeAheadForCampaignLevel(level);
    if (GameUI::Instance) GameUI::Instance->progress->MakeMarksAhead();
}

// Follows a loss, which stays in results with no win added. Coins and progress are given as for a
// win, but without the IQ gain, and the next level starts at once unless a popup takes its place.
void GameController::QuickSkip() {
    Earn(Progress::RecordClear(currentLevel, currentMode));
    if (!ShowMilestone()) NextLevel();
}

// The coins are saved in the same tick as the clear, so no way of leaving can lose or repeat them.
void GameController::Earn(bool firstClear) {
    currentEarnedCoin = firstClear ? kFirstClearCoins : kReplayCoins;
    CoinManager::Instance->AddCoin(currentEarnedCoin);
}

// In the campaign just the first of a pair counts: level 16 gives a mode, 22 gives none. In the
// other modes it takes the last open level: with 10 open, level 9 gives none and level 10 gives
// the mode itself.
std::optional<GameMode> GameController::MilestoneMode(bool atTheWin) const {
    if (currentMode == GameMode::Block) {
        const std::optional<ChallengeUnlock> unlock = Controller::IsAtUnlockLevel(currentLevel);
        if (!unlock || !unlock->isFirst) return std::nullopt;
        return unlock->mode;
    }
    const Controller& flow = *Controller::Instance;
    if (currentLevel < (atTheWin ? flow.GetMaxLevel(currentMode) : flow.OpenLevels(currentMode)))
        return std::nullopt;
    return currentMode;
}

bool GameController::ShowMilestone() {
    const std::optional<GameMode> mode = MilestoneMode(true);
    if (!mode) return false;
    if (currentMode == GameMode::Block) {
        NewChallengePanel::Instance->SetUp(*mode);
    } else {
        FinishChallengePanel::Instance->SetUp(*mode);
    }
    return true;
}

void GameController::GameOver() {
    if (isLevelDone) return;
    results.push_back({currentMode, currentLevel, false});
    if (currentMode == GameMode::IQ) {
        SpendEnergy();
    } else {
        EndInDefeat();
        if (ResultPanelFail::Instance) MakePicturesAhead(&ResultPanelFail::Instance->Owner());
        GameUI::Instance->ShowResultFail(currentLevel);
    }
}

void GameController::SpendEnergy() {
    const int energy = PrefInfo::GetEnergy();
    Log("OK GAME OVER:{}", energy);
    // From 3, two are left and the attempt goes on; from 1, none is left and the rewind starts.
    // The max keeps a stored 0 from going below zero.
    const int left = std::max(energy - 1, 0);
    PrefInfo::SetEnergy(left);
    GameUI::Instance->UpdateEnergy(left);
    if (left > 0) {
        // Without this IsDecided would stay true, although the attempt goes on.
        CurrentMap()->isFinished = false;
    } else {
        EndInDefeat();
        interlude_ = StartSequence(DoWaitFoRewind());
    }
}

void GameController::EndInDefeat() {
    isLevelDone = true;
    SoundManager& sound = *SoundManager::Instance;
    sound.StopMusic();
    sound.PlaySFX(sound.soundPrefab.GetLoseClip(), kResultVolume);
}

Sequence GameController::DoWaitFoRewind() {
    // Progress is read and saved before the first wait, so leaving during the delay or the popup
    // does not keep the old progress.
    const int target = Progress::RewindTarget(PrefInfo::GetTotalUnlockedLevel(GameMode::IQ));
    PrefInfo::SetEnergy(PrefInfo::kMaxEnergy);
    PrefInfo::SetTotalUnlockedLevel(target, GameMode::IQ);
    co_await Seconds(kRewindDelay);
    LevelRewindPanel::Instance->SetUp(currentLevel, target);
    co_await WhileShown(LevelRewindPanel::Instance);
    // The handle is let go first: SetUp calls EndInterlude, which would otherwise stop the very
    // sequence that is calling it.
    interlude_ = {};
    SetUp(target, currentMode);
}

Sequence GameController::DoShowRate() {
    RatePanel::Instance->SetUp();
    co_await WhileShown(RatePanel::Instance);
    if (Prefs::GetInt("Rate") == 1) {
        MessagePanel::Instance->SetUp(Localize(Loc::ID::Rate::ThankForReviewText));
        co_await WhileShown(MessagePanel::Instance);
    }
    // Let go before SetUp, as in DoWaitFoRewind. NextLevel has already checked that there is a
    // level after this one.
    interlude_ = {};
    SetUp(currentLevel + 1, currentMode);
}

void GameController::EndInterlude() {
    // Stopped before the popup is closed; a sequence still waiting for the popup to go would carry
    // on to its own SetUp.
    interlude_.Stop();
    if (LevelRewindPanel::Instance->IsOpen()) LevelRewindPanel::Instance->Close();
}

void GameController::Retry() {
    if (SetUp(currentLevel, currentMode)) Services().ShowInterstitialAd(nullptr);
}

bool GameController::ResumeCampaign() {
    // Refilled first, so that hearts which came back in the meantime count in the test below.
    CheckHeart();
    if (PrefInfo::GetHeart() > 0) return SetUp(CampaignLevel(), GameMode::Block);
    Close();
    HeartPanel::Instance->SetUp();
    return false;
}

void GameController::NextLevel() {
    Log("NEXT LEVEL {} {}", currentLevel, levelManager->GetTotalLevel(GameMode::Block));
    const bool inCampaign = currentMode == GameMode::Block;
    if (currentLevel >= levelManager->GetTotalLevel(currentMode)) {
        RandomLevelPanel::Instance->SetUp();
        Close();
    } else if (inCampaign && isRandom && SettingPanel::IsRandom()) {
        // Takes the dealt level out, so that the next win deals a fresh one. It may be empty, as
        // after a QuickSkip, which deals nothing, and then a level is drawn here.
        const std::optional<int> dealt = std::exchange(dealtNext_, std::nullopt);
        SetUp(dealt ? *dealt : RandomCampaignLevel(), currentMode);
    } else if (inCampaign && currentLevel == Prefs::GetInt("level_show_rate", kDefaultRatingLevel) &&
               !RatePanel::HasRated()) {
        // With the default, moving on from level 10 asks for a rating here, and DoShowRate goes on
        // to 11 itself.
        interlude_ = StartSequence(DoShowRate());
    } else {
        SetUp(currentLevel + 1, currentMode);
    }
}

void GameController::Close() {
    // Hidden pools are emptied too, so that nothing the level threw about is left over at home.
    for (const Ref<ILevelPool>& pool : FindComponents<ILevelPool>(Hidden::Include)) pool->ClearAll();
    ps->Stop();
    ToLevelMenu();
    CameraShake::Instance->Restore();
    Controller::Instance->SetUpHome();
}

void GameController::ToLevelMenu() {
    EndInterlude();
    isInLevel_ = false;
    Time::SetScale(1);
    DesktopPhone::Reset();
    Clear();
}

void GameController::ReportBrokenLevel() {
    Close();
    MessagePanel::Instance->SetUp(Localize(Loc::ID::Message::LevelBrokenText));
}

void GameController::ActiveUI() {
    GameUI::Instance->Active();
}

int GameController::CampaignLevel() const {
    // If the unlocked number passes the end, the last level is used: with 400 levels and 401
    // unlocked, this gives 400.
    return std::min(PrefInfo::GetTotalUnlockedLevel(GameMode::Block),
                    levelManager->GetTotalLevel(GameMode::Block));
}

int GameController::RandomCampaignLevel(int first) const {
    const int total = levelManager->GetTotalLevel(GameMode::Block);
    // The upper bound is left out of the draw: with 400 levels and `first` at 150 it gives 150 to
    // 399, so NextLevel does not run into the end of the campaign. With 120 levels the draw is
    // from 1, and total + 1 lets 120 come up too.
    return first < total ? Random().Range(first, total) : Random().Range(1, total + 1);
}

bool GameController::IsDecided() const {
    return isLevelDone || (CurrentMap() && CurrentMap()->isFinished);
}

void GameController::AllowPlay(bool allowed) {
    canDrawPin = allowed;
    if (const Ref<IPlayGate> gate = Linked<IPlayGate>()) gate->SetCanPlay(allowed);
}

void GameController::ZoomInCharacter() {
    const Ref<LevelActor> character = CurrentMap()->zoomInCharacter;
    if (!character) return;
    Log("ZOOM IN");
    // The zoom lasts beyond this call; SetUp and Close undo it with Restore.
    CameraShake::Instance->ZoomIn(character->Position() + kZoomOffset, kZoomSize);
}

void GameController::CheckHeart() {
    Hearts::Refill();
}

// After a result the gate stays closed until PrepareLevel or SetUpHome clears isLevelDone. A panel
// that has not been created counts as down.
bool IsPanelGateOpen() {
    return !IsUp(MessagePanel::Instance) && !IsUp(UINoInternetPanel::instance) &&
           !IsUp(ContinuePanel::Instance) && !IsUp(LevelRewindPanel::Instance) &&
           !(GameController::Instance && GameController::Instance->isLevelDone);
}

}  // namespace bw
