/*
 * Shows the saved progress on the home screen and starts levels from it. MenuController registers
 * the screen through PostInit, and later fills it in with SetUp before showing it. PlayNow,
 * PlayChallenge and PlayIQMode each choose a level and pass it to StartLevel; the first two ask
 * for a heart beforehand. PlayNow also raises isStarted, which turns away further presses until
 * SetUp, Active or Deactive lowers it. Labels are written again when the language changes, from
 * the progress at that moment.
 */
#include "frame/menus/home.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/device/prefs.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/economy/hearts.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/menus/home_figures.h"
#include "frame/menus/setting_panel.h"
#include "frame/popups/message_panel.h"
#include "frame/save/pref_info.h"
#include "frame/sound/sound_manager.h"
#include "frame/view/back_ground_manager.h"

namespace bw {
namespace {

constexpr int kPacksShownFrom = 30;

int Unlocked() {
    return PrefInfo::GetTotalUnlockedLevel(GameMode::Block);
}

// The unlocked level is the one to play next, so 31 unlocked means 30 cleared.
int Cleared() {
    return Unlocked() - 1;
}

int Total() {
    return LevelManager::Instance->GetTotalLevel(GameMode::Block);
}

// Reads the pack's own threshold and the one after it, so the list needs one entry more than there
// are packs. With thresholds of 30 and 60, 29 cleared levels give locked, 30 to 59 play now, and
// 60 finished.
std::string_view PackStatus(int pack) {
    const List<int>& needed = Controller::Instance->iqUnlockLevel;
    if (Cleared() < needed[pack]) return Loc::ID::Common::LockedText;
    return Cleared() < needed[pack + 1] ? Loc::ID::Common::PlayNowText : Loc::ID::Common::FinishedText;
}

}  // namespace

BW_COMPONENT(Home);
BW_COMPONENT(MenuController);

void Home::Describe(Schema<Home>& s) {
    s.Required("levelText", &Home::levelText);
    s.Required("iqPanel", &Home::iqPanel);
    // At most three, because each text is printed with the score at the same position in iqiq,
    // which holds three.
    s.Optional("iqBtnTexts", &Home::iqBtnTexts).MaxCount(3);
    s.Optional("iqiq", &Home::iqiq).Count(3);
    s.Optional("anim", &Home::anim);
    s.Required("handTut", &Home::handTut);
    s.Optional("ps", &Home::ps);
    s.Method("PlayNow", &Home::PlayNow);
    s.Method("PlayChallenge", &Home::PlayChallenge);
    s.Method("PlayIQMode", &Home::PlayIQMode);
    s.Method("ShowComingSoonIQ", &Home::ShowComingSoonIQ);
    s.Method("ClearALl", &Home::ClearALl);
    s.Method("ShowPS", &Home::ShowPS);
    s.Method("StopPS", &Home::StopPS);
    s.Method("AnimOpen", &Home::AnimOpen);
    s.Method("AnimClose", &Home::AnimClose);
    s.Method("Deactive", &Home::Deactive);
}

void Home::PostInit() {
    Instance = this;
    // A new language shows the level counter even where the random play text stood.
    Localization::AddOnSwitchLanguageDelegate(this, [this] {
        ShowLevelLabel();
        CheckIQModeUnlock();
    });
}

void Home::SetUp() {
    BackGroundManager::Instance->Set(BackGroundManager::kHome);
    SoundManager::Instance->PlayMusic(SFX::menutheme, 1);
    // Random play needs both the switch and a finished campaign: with 50 levels in all, the
    // unlocked level must have reached 51.
    if (SettingPanel::IsRandom() && Cleared() >= Total()) {
        ShowRandomPlay();
    } else {
        ShowLevelLabel();
    }
    CheckIQModeUnlock();
    isStarted = false;
    iqPanel->SetActive(Unlocked() >= kPacksShownFrom);
    CoinManager::Instance->Hide(CoinManager::kAll);
    handTut->SetActive(GameController::Instance->CampaignLevel() == 1 && Prefs::GetInt("HomeTutHand") == 1);
}

// Turning the switch off leaves the random play text in place on a finished campaign: the play button then
// asks for the level past the last one, which tells the player that more are coming.
void Home::RefreshRandomState() {
    if (Cleared() >= Total()) {
        ShowRandomPlay();
    } else {
        ShowLevelLabel();
    }
}

// Does more than change the label: PlayNow starts a random level only while isRandom is set.
// ShowLevelLabel does not lower the flag again.
void Home::ShowRandomPlay() {
    GameController::Instance->isRandom = true;
    ShowText(*levelText, Localize(Loc::ID::Common::PlayRandom));
}

void Home::ShowLevelLabel() {
    ShowText(*levelText,
             fmt::format("{} / {}", LevelLabel(GameController::Instance->CampaignLevel()), Total()));
}

void Home::CheckIQModeUnlock() {
    iqPanel->SetActive(Cleared() >= kPacksShownFrom);
    // Runs over the texts that are bound, which may be none. Packs count from 0 here and from 1 on
    // screen.
    for (int pack = 0; pack < iqBtnTexts.Count(); ++pack) {
        ShowText(*iqBtnTexts[pack], fmt::format("{} {}\n<color=#FFFFFF><size=50>IQ {}\n</size></color>{}",
                                                Localize(Loc::ID::Common::BrainQuestText), pack + 1,
                                                iqiq[pack], Localize(PackStatus(pack))));
    }
}

void Home::Active() {
    // Showing it afresh ends the hiding animation.
    if (GetComponent<Animator>()->CurrentState() == "hide") Owner().SetActive(false);
    Owner().SetActive(true);
    isStarted = false;
}

void Home::Hide() {
    CoinManager::Instance->Hide(CoinManager::kAll);
    if (Owner().IsActive()) GetComponent<Animator>()->SetTrigger("hide");
}

// Takes the screen away at once, without the hiding animation that Hide triggers.
void Home::Deactive() {
    Owner().SetActive(false);
    isStarted = false;
}

// The menu music goes down whether or not the level could start.
void Home::StartLevel(int level, GameMode mode) {
    Controller::Instance->PlayChallenge(level, mode);
    SoundManager::Instance->StopMusic();
}

void Home::PlayNow() {
    // The flag is tested first, so a second press does not ask for a heart again. It is raised
    // only after the heart check, so a refused press leaves the button working.
    if (isStarted || !Hearts::RequireOne()) return;
    isStarted = true;
    const GameController& game = *GameController::Instance;
    StartLevel(SettingPanel::IsRandom() && game.isRandom ? game.RandomCampaignLevel() : Unlocked(),
               GameMode::Block);
}

void Home::PlayChallenge(GameMode mode) {
    if (Hearts::RequireOne()) StartLevel(PrefInfo::GetTotalUnlockedLevel(mode), mode);
}

void Home::PlayIQMode(int pack) {
    const int needed = Controller::Instance->iqUnlockLevel[pack];
    if (Cleared() < needed) {
        // kComingSoon is a mark kept among the thresholds. It is looked for only while the pack is
        // locked, so its value has to lie above the cleared count.
        MessagePanel::Instance->SetUp(needed == Controller::kComingSoon
                                          ? Localize(Loc::ID::Message::ComingSoonText)
                                          : Localize(Loc::ID::Common::ThisModeWillBeUnlockAtText, needed));
        return;
    }
    Controller::Instance->iqPack = pack;
    const int first = pack * kLevelsPerPack + 1;
    const int saved = PrefInfo::GetTotalUnlockedLevel(GameMode::IQ);
    // Resumes inside the chosen pack, or else starts at its first level. If packs held 10 levels,
    // pack 1 would cover 11 to 20: a saved 14 resumes at 14, while a saved 25 starts at 11.
    const int level = saved >= first && saved < first + kLevelsPerPack ? saved : first;
    // The packs share one saved level, so entering another pack replaces the place kept in the
    // last one.
    PrefInfo::SetTotalUnlockedLevel(level, GameMode::IQ);
    StartLevel(level, GameMode::IQ);
}

void Home::ShowComingSoonIQ() {
    MessagePanel::Instance->SetUp(Localize(Loc::ID::Common::AvailableNextUpdateText));
}

void Home::ClearALl() {
    Prefs::DeleteAll();
}

void Home::ShowPS() {
    if (!SettingPanel::IsLowSettings()) ps->Play();
}

void Home::StopPS() {
    if (!SettingPanel::IsLowSettings()) ps->Stop();
}

void Home::AnimOpen() {
    // Shares the logo's own start sequence, so reopening looks the same as the first entrance.
    TItleAnim::Open(*anim);
}

void Home::AnimClose() {
    anim->Play("close");
}

void MenuController::Describe(Schema<MenuController>& s) {
    s.Required("home", &MenuController::home);
}

void MenuController::Start() {
    // Start does by hand what the hidden home screen would miss: PostInit sets Home::Instance and
    // subscribes to language changes.
    Instance = this;
    home->PostInit();
}

void MenuController::SetUp() {
    home->SetUp();
    home->Show();
}

}  // namespace bw
