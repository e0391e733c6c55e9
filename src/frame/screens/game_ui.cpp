/*
 * Runs the display over a level. SetUp arranges the header, counter, tile panel and scroll bar for
 * the mode, and the button handlers act on the GameController or open other panels. ShowResult and
 * ShowResultFail start sequences that wait before the end screen replaces this display. A skip, or
 * a hint not yet owned, goes through OfferVideo, and because the level may have changed by the
 * time of the reward, both callbacks check the state again. Pointer handlers only set flags, which
 * others poll.
 */
#include "frame/screens/game_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/economy/heart_panel.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/menus/setting_panel.h"
#include "frame/popups/message_panel.h"
#include "frame/save/pref_info.h"
#include "frame/screens/progress_strip.h"
#include "frame/screens/result_panel.h"
#include "frame/screens/result_panel_fail.h"
#include "frame/service_hub.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kResultDelay = 1.5f;
constexpr float kLoseDelay = 1;

GameController& Game() {
    return *GameController::Instance;
}

}  // namespace

BW_COMPONENT(GameUI);
BW_COMPONENT(Level26Hint);

void GameUI::Describe(Schema<GameUI>& s) {
    s.Inherit<Panel>();
    s.Required("levelText", &GameUI::levelText);
    s.Required("challengeLevelText", &GameUI::challengeLevelText);
    s.Required("modeText", &GameUI::modeText);
    s.Required("questionText", &GameUI::questionText);
    s.Required("iqLevelText", &GameUI::iqLevelText);
    s.Required("heartText", &GameUI::heartText);
    s.Required("progress", &GameUI::progress);
    s.Required("challengeBarImg", &GameUI::challengeBarImg);
    s.Required("challengeBarSprite", &GameUI::challengeBarSprite);
    s.Required("challengeBarXmasSprite", &GameUI::challengeBarXmasSprite);
    // SetQuestBar indexes this list up to kLevelsPerPack without a check, so the scene must supply
    // that many.
    s.Required("questLevelBars", &GameUI::questLevelBars).Count(kLevelsPerPack);
    s.Required("questFinishColor", &GameUI::questFinishColor);
    s.Required("questCurrentColor", &GameUI::questCurrentColor);
    s.Required("questLockColor", &GameUI::questLockColor);
    s.Required("defaultQuestColor", &GameUI::defaultQuestColor);
    s.Required("normalObj", &GameUI::normalObj);
    s.Required("challengeObj", &GameUI::challengeObj);
    s.Required("iqBarObj", &GameUI::iqBarObj);
    s.Required("xmasDeco", &GameUI::xmasDeco);
    s.Required("heartObj", &GameUI::heartObj);
    s.Required("heartIcon", &GameUI::heartIcon);
    s.Required("energyIcon", &GameUI::energyIcon);
    s.Required("heartPlusObj", &GameUI::heartPlusObj);
    s.Required("hintObj", &GameUI::hintObj);
    s.Required("skipBtnObj", &GameUI::skipBtnObj);
    s.Required("scrollBar", &GameUI::scrollBar);
    s.Method("Retry", &GameUI::Retry);
    s.Method("ShowHint", &GameUI::ShowHint);
    s.Method("Skip", &GameUI::Skip);
    s.Method("ToHome", &GameUI::ToHome);
    s.Method("OpenPause", &GameUI::OpenPause);
    s.Method("OpenHearts", &GameUI::OpenHearts);
    s.Method("OnScroll", &GameUI::OnScroll);
    s.Method("OnPointerDown", &GameUI::OnPointerDown);
    s.Method("OnPointerUp", &GameUI::OnPointerUp);
}

void GameUI::Active() {
    Appear();
}

// The closing sound plays also where the HUD was hidden already, as at the set-up of every level.
void GameUI::Deactive() {
    SoundManager::Instance->PlaySFX(SFX::popUpClose, kSoundVolume);
    Panel::Deactive();
}

void GameUI::SetUp(int level, GameMode mode) {
    Show();
    SetUpHeader(level, mode);
    SetUpCounter(mode);
    SetUpTilePanel(mode);
    hintObj->SetActive(mode == GameMode::Xmas || mode == GameMode::IQ);
    skipBtnObj->SetActive(mode != GameMode::Pikachu);
    // In Gold mode the bar keeps the visibility it had before this call.
    if (mode != GameMode::Gold) SetScroll(false);
    // Must follow SetScroll, which leaves the value at 1 when it hides the bar.
    scrollBar->SetValue(0);
    CoinManager::Instance->Hide(CoinManager::kAll);
}

void GameUI::SetUpHeader(int level, GameMode mode) {
    const bool inCampaign = mode == GameMode::Block;
    const bool inIQ = mode == GameMode::IQ;
    normalObj->SetActive(inCampaign);
    progress->Owner().SetActive(inCampaign);
    iqBarObj->SetActive(inIQ);
    questionText->Owner().SetActive(inIQ);
    // Exactly one of normalObj, iqBarObj and challengeObj is active, whatever the mode.
    challengeObj->SetActive(!inCampaign && !inIQ);
    xmasDeco->SetActive(mode == GameMode::Xmas);
    challengeBarImg->sprite = mode == GameMode::Xmas ? challengeBarXmasSprite : challengeBarSprite;

    ShowText(inCampaign ? *levelText : *challengeLevelText, LevelLabel(level, 3));
    ShowText(*modeText, Controller::ModeName(mode));
    if (inCampaign) progress->ShowPlaying(level);
    if (inIQ) SetQuestBar(level);
}

void GameUI::SetQuestBar(int level) {
    // Levels count from 1, so a pack's first level has place 0. At place 3, bars 0 to 2 are
    // finished, bar 3 is current and the rest are locked.
    const int place = (level - 1) % kLevelsPerPack;
    Log("{} {}", place, level);
    for (int i = 0; i < kLevelsPerPack; ++i)
        questLevelBars[i]->color = i < place    ? questFinishColor
                                   : i == place ? questCurrentColor
                                                : questLockColor;
    ShowText(*iqLevelText, PackLabel(level));
}

void GameUI::SetUpCounter(GameMode mode) {
    const bool inIQ = mode == GameMode::IQ;
    heartObj->SetActive(inIQ || mode == GameMode::Block || mode == GameMode::Halloween);
    heartPlusObj->SetActive(!inIQ && mode != GameMode::Halloween);
    heartIcon->SetActive(!inIQ);
    energyIcon->SetActive(inIQ);
    // Energy and hearts share one text, so IQ must return before the heart count overwrites it.
    if (inIQ) return UpdateEnergy(PrefInfo::GetEnergy());
    // Comes before the read below, so that a change it makes to the saved hearts is shown.
    Game().CheckHeart();
    UpdateHeart(PrefInfo::GetHeart());
}

void GameUI::SetUpTilePanel(GameMode mode) {
    const Ref<ITilePanel> panel = Linked<ITilePanel>();
    if (!panel) return;
    // Null when the map is not a tile board; the panel is then switched off, as it is outside
    // Pikachu.
    const Ref<ITileBoard> board = CurrentMap().As<ITileBoard>();
    if (mode == GameMode::Pikachu && board) {
        panel->SetUp(board->Columns(), board->Rows());
    } else {
        panel->SetActive(false);
    }
}

void GameUI::SetQuestionText(Color color) {
    constexpr Color kQuestionHalo = Color::Hex(0xfffaf0);
    ShowText(*questionText, Localize(Loc::ID::Question(Game().currentMode, Game().currentLevel)));
    questionText->color = color.a == 0 ? defaultQuestColor : color;
    // The halo that lifts the words off a busy scene must be dark behind light ones.
    const Color ink = questionText->color;
    // With channels from 0 to 1 the sum reaches 3 at white. Pure yellow gives exactly 2 and still
    // counts as dark, while (1, 1, 0.5) gives 2.5 and counts as light.
    const bool isLight = ink.r + ink.g + ink.b > 2;
    questionText->outlineColor = isLight ? defaultQuestColor : kQuestionHalo;
}

void GameUI::UpdateHeart(int count) {
    heartText->text = std::to_string(count);
}

void GameUI::ReUpdateHeart() {
    UpdateHeart(PrefInfo::GetHeart());
    heartObj->SetActive(true);
}

void GameUI::ShowResult(int level, int earnedCoin) {
    // Settings left open would otherwise still be up when the result appears.
    if (SettingPanel::Instance && SettingPanel::Instance->IsOpen()) SettingPanel::Instance->Close();
    StartSequence(DoShowResult(level, earnedCoin));
}

Sequence GameUI::DoShowResult(int level, int earnedCoin) {
    // The level and coins are parameters taken by value, so the sequence keeps its own copies
    // across the wait.
    co_await Seconds(kResultDelay);
    Game().ZoomInCharacter();
    SoundManager::Instance->PlaySFX(SFX::clap);
    EffectManager::Instance->PlayFireWork2();
    Deactive();
    ResultPanel::Instance->SetUp(level, earnedCoin);
}

void GameUI::ShowResultFail(int level) {
    StartSequence(DoShowResultFail(level));
}

Sequence GameUI::DoShowResultFail(int level) {
    // Cleared before the wait, so that nothing reads the lost level's coins during the delay.
    Game().currentEarnedCoin = 0;
    co_await Seconds(kLoseDelay);
    ResultPanelFail::Instance->SetUp(level);
    Deactive();
    Game().ZoomInCharacter();
}

void GameUI::SetScroll(bool active) {
    scrollBar->Owner().SetActive(active);
    if (!active) scrollBar->SetValue(1);
}

// Lets the bar follow a scroll made elsewhere without reporting it back as the player's own.
void GameUI::SetScrollValueWithoutNotify(float value) {
    scrollBar->SetValueWithoutNotify(value);
}

void GameUI::Retry() {
    Game().Retry();
}

void GameUI::ToHome() {
    Game().Close();
}

void GameUI::OpenPause() {
    // Settings open from here only in test mode; otherwise the button leaves the level.
    if (Controller::Instance->isTest) {
        SettingPanel::Instance->SetUp();
    } else {
        ToHome();
    }
}

void GameUI::OpenHearts() {
    HeartPanel::Instance->SetUp();
}

void GameUI::ShowHint() {
    const int level = Game().currentLevel;
    const GameMode mode = Game().currentMode;
    if (PrefInfo::IsHint(level, mode)) return RevealHint();
    // Level and mode are copied because the game may have moved on by the reward. The hint is
    // saved for the level it was asked for in any case, but revealed only if that level is still
    // on screen.
    OfferVideo(*this, [this, level, mode] {
        PrefInfo::SetHint(level, mode, true);
        if (IsShown() && level == Game().currentLevel && mode == Game().currentMode) RevealHint();
    });
}

void GameUI::RevealHint() {
    const int level = Game().currentLevel;
    const GameMode mode = Game().currentMode;
    // This level's hint is a picture in the scene. If none has registered itself, the text message
    // is used instead.
    if (mode == GameMode::Xmas && level == Level26Hint::kLevel && Level26Hint::Instance) {
        Level26Hint::Instance->Owner().SetActive(true);
    } else {
        MessagePanel::Instance->SetUp(Localize(Loc::ID::Hint(mode, level)),
                                      Localize(Loc::ID::Common::hintText));
    }
}

void GameUI::Skip() {
    if (Game().IsDecided()) return;
    // The level runs on until the video begins, so by the reward it may have ended or been left.
    OfferVideo(*this, [this, map = CurrentMap()] {
        // The map is compared too, since finishing one that is no longer current would act on a
        // level the player has left.
        if (!IsShown() || map != CurrentMap() || Game().IsDecided()) return;
        // Read before Finish, which may move the game on, so that the event names the skipped
        // level.
        const int level = Game().currentLevel;
        Game().isInstantWin = true;
        map->Finish();
        Services().LogEvent("REWARDAD_SKIP_" + Padded(level));
    });
}

void GameUI::OnScroll() {
    onScroll(scrollBar->Value());
}

void GameUI::OnPointerDown() {
    LogError("POINTER DOWN");
    // The first flag lasts until GetTouchDown collects it, the second until release. A press and
    // release between two polls is therefore still reported by both GetTouchDown and GetTouchUp.
    isPointerDown_ = isPointerHold_ = true;
}

void GameUI::OnPointerUp() {
    Log("POINTER UP");
    isPointerHold_ = false;
    isPointerUp_ = true;
}

void Level26Hint::Start() {
    // Registered before the object may switch itself off, as RevealHint needs Instance to switch
    // it on again.
    Instance = this;
    Owner().SetActive(PrefInfo::IsHint(kLevel, GameMode::Xmas));
}

}  // namespace bw
