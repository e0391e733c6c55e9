/*
 * Brings the game up behind an overlay, carries the player from the menus into a level behind a
 * fading cover, and works out from campaign progress how much of each challenge mode is open.
 * PlayChallenge checks and preloads a level, then leaves the timed part to DoSetUpGame, which
 * hands over to GameController once the cover is opaque; OpenLevelNow goes there without the
 * cover. Both first call EndTransition, which resets the shared transition_ and isStartingLevel_.
 * The unlock questions are answered from one table of campaign levels, whose rows must stay sorted
 * for the binary search.
 */
#include "frame/flow/controller.h"

#include <algorithm>
#include <array>

#include "engine/device/prefs.h"
#include "engine/render/pictures_ahead.h"
#include "engine/ui/ui_group.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/launch_options.h"
#include "frame/links.h"
#include "frame/localize/localization.h"
#include "frame/menus/challenge_popups.h"
#include "frame/menus/home.h"
#include "frame/popups/message_panel.h"
#include "frame/popups/panel_manager.h"
#include "frame/save/pref_info.h"
#include "frame/save/progress.h"
#include "frame/sound/sound_manager.h"
#include "frame/view/back_ground_manager.h"

namespace bw {
namespace {

using UnlockRow = std::array<int, 14>;
// Fills the rest of a short row. It is larger than the real entries, so the row stays sorted, and
// it is not counted while the campaign's unlocked level is 999 or lower.
constexpr int kNever = Controller::kComingSoon;

/// For each mode after Block, the campaign levels that open more of it.
constexpr std::array<UnlockRow, kModeCount - 1> kLevelChallengeUnlock{{
    {16, 22, 52, 58, 88, 94, 136, 142, 208, 214, 256, 262, 304, 310},
    {28, 34, 64, 70, 100, 106, 160, 166, 220, 226, 268, 274, 316, 322},
    {40, 46, 76, 82, 112, 118, 184, 190, 232, 238, 280, 286, 328, 334},
    {60, 66, 148, 154, 172, 178, 196, 202, 244, 250, 292, 298, 340, 346},
    {30, 30, 60, 60, 100, 100, kNever, kNever, kNever, kNever, kNever, kNever, kNever, kNever},
}};

constexpr float kOverlaySeconds = 1.5f;
constexpr float kOpenGameVolume = 0.6f;
constexpr float kHomeLeavingSeconds = 1.6f;
constexpr float kCoverInSeconds = 1;
constexpr float kCoverHoldSeconds = 0.4f;
constexpr float kCoverOutSeconds = 0.5f;

const UnlockRow& RowOf(GameMode mode) {
    return kLevelChallengeUnlock.at(ModeIndex(mode) - 1);
}

// The step is a share of the full range, so going from 0 to 1 takes `seconds`: over 0.5 s, a frame
// of 0.02 s moves alpha by 0.04. The loop relies on the last step landing exactly on the target
// instead of passing it.
Sequence Fade(Ref<UiGroup> group, float alpha, float seconds) {
    while (group->alpha != alpha) {
        group->alpha = MoveTowards(group->alpha, alpha, Time::Delta() / seconds);
        co_await NextFrame();
    }
}

}  // namespace

BW_COMPONENT(Controller);

void Controller::Describe(Schema<Controller>& s) {
    s.Required("loadingObj", &Controller::loadingObj);
    s.Required("pleaseWaitPanel", &Controller::pleaseWaitPanel);
    s.Required("loading", &Controller::loading);
    s.Optional("isTest", &Controller::isTest);
    s.Optional("testLevel", &Controller::testLevel);
    s.Optional("iqUnlockLevel", &Controller::iqUnlockLevel).Count(4);
    s.Optional("candlePrefab", &Controller::candlePrefab);
    s.Optional("candlePrefab2", &Controller::candlePrefab2);
    s.Optional("skullPrefab", &Controller::skullPrefab);
}

void Controller::OnCreate() {
    if (Instance) return;
    Instance = this;
    isTest |= GetSystem<LaunchOptions>().developer;
    Progress::Migrate();
    if (testLevel) Progress::UnlockForTesting();
    Progress::CountNewUserStart();
    StartSequence(DoStartUp());
}

Sequence Controller::DoStartUp() {
    loadingObj->SetActive(true);
    // The mode names are looked up as they are shown, so the frame that the overlay first stands alone is
    // all that is left of filling them in.
    co_await NextFrame();
    // Made while the overlay stands: the home screen, and the backdrops of the levels it leads to.
    if (Home::Instance) MakePicturesAhead(&Home::Instance->Owner());
    if (BackGroundManager::Instance) BackGroundManager::Instance->MakeAheadForLevels();
    if (EffectManager::Instance) MakePicturesAhead(&EffectManager::Instance->Owner(), true);
    co_await Seconds(kOverlaySeconds);
    SetUpHome();
    // While the home screen stands: what the pools hold, that levels throw about.
    for (const Ref<ILevelPool>& pool : FindComponents<ILevelPool>(Hidden::Include))
        MakePicturesAhead(&pool.As<Component>()->Owner(), true);
    if (const std::optional<LevelId> level = LevelId::Parse(GetSystem<LaunchOptions>().level))
        OpenLevelNow(level->number, level->mode);
    co_await NextFrame();
    loadingObj->SetActive(false);
    isReady_ = true;
}

void Controller::Update() {
    // A problem with the preferences waits until the overlay has gone; taken earlier, its message
    // could come up underneath.
    if (!isReady_) return;
    if (const std::string problem = Prefs::TakeProblem(); !problem.empty())
        MessagePanel::Instance->SetUp(problem);
}

void Controller::SetUpHome() {
    // IsPanelGateOpen is false while a level is done, so a result left over from the last level
    // would keep the gate closed at home.
    GameController::Instance->isLevelDone = false;
    MenuController::Instance->SetUp();
}

bool Controller::PlayChallenge(int level, GameMode mode) {
    if (isStartingLevel_) return false;
    Log("LEVEL: {} {}", level, EnumName(mode));
    if (level > LevelManager::Instance->GetTotalLevel(mode)) {
        FinishEndlessPanel::Instance->SetUp("More levels are coming every week\nStay tuned");
        MenuController::Instance->SetUp();
        return false;
    }
    // Loaded before anything on the screen changes, so a broken level is reported without the
    // cover coming down.
    if (!LevelManager::Instance->Preload(level, mode)) {
        GameController::Instance->ReportBrokenLevel();
        return false;
    }
    // Its pictures are made while the home screen leaves and the cover comes down. A level played again is
    // still the current one, already shown, and has nothing preloaded.
    if (const Ref<LevelMap> map = LevelManager::Instance->Preloaded()) MakeLevelAhead(*map);

    if (mode == GameMode::Block || mode == GameMode::Pikachu) {
        BackGroundManager::Instance->SetForCampaignLevel(level);
    } else {
        BackGroundManager::Instance->Set(mode);
    }
    SoundManager::Instance->PlaySFX(SFX::openGame, kOpenGameVolume);
    // The previous start may still be holding or lifting its cover, since isStartingLevel_ is
    // cleared as soon as the cover is opaque. It has to be stopped before the flag is set below,
    // because EndTransition clears that flag.
    EndTransition();
    isStartingLevel_ = Home::Instance->isStarted = true;
    transition_ = StartSequence(DoSetUpGame(level, mode));
    Home::Instance->Hide();
    return true;
}

// The level is set up 2.6 s after the start, 1.6 for home to leave and 1 for the cover, and the
// cover is gone 0.9 s later.
Sequence Controller::DoSetUpGame(int level, GameMode mode) {
    // Up from the first moment, though clear, so that nothing else can be opened on the way.
    loading->alpha = 0;
    loading->Owner().SetActive(true);
    co_await Seconds(kHomeLeavingSeconds);
    co_await Fade(loading, 1, kCoverInSeconds);
    isStartingLevel_ = false;
    // Behind the opaque cover the change from home to the level cannot be seen. If SetUp fails, it
    // has already sent the player home with a message, and the cover lifts on that.
    Home::Instance->Deactive();
    GameController::Instance->SetUp(level, mode);
    co_await Seconds(kCoverHoldSeconds);
    co_await Fade(loading, 0, kCoverOutSeconds);
    loading->Owner().SetActive(false);
}

void Controller::EndTransition() {
    transition_.Stop();
    isStartingLevel_ = false;
    loading->Owner().SetActive(false);
}

bool Controller::OpenLevelNow(int level, GameMode mode) {
    // A start still waiting behind its cover would otherwise set up its own level over this one.
    EndTransition();
    GameController::Instance->ToLevelMenu();
    PanelManager::Instance->DismissAll();
    Home::Instance->Deactive();
    return GameController::Instance->SetUp(level, mode);
}

std::optional<ChallengeUnlock> Controller::IsAtUnlockLevel(int level) {
    // The packs of brain teasers open without an announcement.
    for (GameMode mode : {GameMode::Gold, GameMode::Pikachu, GameMode::Halloween, GameMode::Xmas}) {
        // The four rows share no level, so the order of the search does not matter. Even positions
        // are the first of a pair: 16 at position 0 gives isFirst true, 22 at position 1 gives
        // false.
        const UnlockRow& row = RowOf(mode);
        const auto entry = std::find(row.begin(), row.end(), level);
        if (entry != row.end()) return ChallengeUnlock{mode, (entry - row.begin()) % 2 == 0};
    }
    return std::nullopt;
}

int Controller::FirstUnlockLevel(GameMode mode) {
    return RowOf(mode).front();
}

int Controller::GetMaxLevel(GameMode mode) const {
    const int open = OpenLevels(mode);
    LogError("MAXMAXM: {}", open);
    return open;
}

int Controller::OpenLevels(GameMode mode) const {
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::Block);
    const UnlockRow& row = RowOf(mode);
    // Counts the entries below the highest unlocked level, that is, those already cleared. In the
    // row that starts 16, 22, an unlocked level of 16 gives 0, 17 gives 1 and so 5 levels, 23
    // gives 2 and so 10. A number entered twice, such as 30, opens ten at once.
    const int passed = static_cast<int>(std::lower_bound(row.begin(), row.end(), unlocked) - row.begin());
    return std::min(passed * kLevelsPerUnlock, LevelManager::Instance->GetTotalLevel(mode));
}

std::string Controller::ModeName(GameMode mode) {
    return Localize(fmt::format("Common/Mode{}", ModeIndex(mode)));
}

}  // namespace bw
