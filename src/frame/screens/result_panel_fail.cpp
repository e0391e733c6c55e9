/*
 * Fills the screen after a loss and handles its ways out. SetUp charges a heart if the hero died,
 * then shows either the offer of a heart or the buttons to go on. From then on Update drives the
 * countdown to the next heart and brings those buttons back when one is gained. The saved heart
 * count is the shared truth: ReUpdate and Retry read it afresh, so it must be saved before they
 * run. Rewards from videos come back through callbacks.
 */
#include "frame/screens/result_panel_fail.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/economy/hearts.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/popups/message_panel.h"
#include "frame/save/pref_info.h"
#include "frame/screens/progress_strip.h"
#include "frame/service_hub.h"

namespace bw {
namespace {

constexpr float kTitleDelay = 0.4f;
constexpr float kRetryDelay = 0.6f;

GameController& Game() {
    return *GameController::Instance;
}

}  // namespace

BW_COMPONENT(ResultPanelFail);

void ResultPanelFail::Describe(Schema<ResultPanelFail>& s) {
    s.Inherit<EndScreen>();
    s.Required("levelText2", &ResultPanelFail::levelText2);
    s.Required("liveText", &ResultPanelFail::liveText);
    s.Required("liveBtn", &ResultPanelFail::liveBtn);
    s.Required("adBtn", &ResultPanelFail::adBtn);
    s.Required("skipBtn", &ResultPanelFail::skipBtn);
    s.Required("retryBtn", &ResultPanelFail::retryBtn);
    s.Required("playNormalBtn", &ResultPanelFail::playNormalBtn);
    s.Method("Retry", &ResultPanelFail::Retry);
    s.Method("RetryNoHeart", &ResultPanelFail::RetryNoHeart);
    s.Method("WatchAd", &ResultPanelFail::WatchAd);
    s.Method("FreeGift", &ResultPanelFail::FreeGift);
    s.Method("Home", &ResultPanelFail::Home);
    s.Method("PlayNormalMode", &ResultPanelFail::PlayNormalMode);
}

void ResultPanelFail::SetUp(int level) {
    Enter({"lose", kTitleDelay, "lose", "lose_loop", false});
    const GameMode mode = Game().currentMode;
    if (mode == GameMode::Block) {
        ShowText(*levelText, LevelLabel(level, 3));
        progress->ShowLost(level);
    } else {
        ShowText(*levelText, Controller::ModeName(mode) + " " + Padded(level));
        ShowText(*levelText2, LevelLabel(PrefInfo::GetTotalUnlockedLevel(GameMode::Block)));
    }

    Game().CheckHeart();
    const Ref<LevelActor> hero = CurrentMap()->torvik;
    // A level without a hero, or one lost while the hero lives, costs no heart.
    const bool died = hero && hero->isDead;
    if (died) {
        Hearts::Spend();
        Services().LogEvent("LOSEHEART" + Padded(level));
    }
    // Read after Spend, so it is true when this very death took the last heart. A loss that cost
    // nothing still shows the retry button at 0 hearts, and Retry then makes its own check.
    const bool isOut = died && PrefInfo::GetHeart() == 0;
    if (isOut) Services().LogEvent("OUTOFHEART_" + Padded(level));
    adBtn->interactable = true;
    ShowChoices(isOut);

    // One heart short of full, a loss that cost nothing is no reason to show a clock.
    isCounting_ = died || PrefInfo::GetHeart() != PrefInfo::kMaxHearts - 1;
    countdown_.Restart();
    if (isCounting_ && !Hearts::AreFull()) Log("SPAN: {}", HeartCountdown::Label());
    ReUpdate();
}

// Without a heart only the offer of one is left. Otherwise the player may retry, and may also skip
// the level in the campaign or go back to the campaign from another mode.
void ResultPanelFail::ShowChoices(bool isOut) {
    const bool inCampaign = Game().currentMode == GameMode::Block;
    liveBtn->SetActive(isOut);
    retryBtn->SetActive(!isOut);
    skipBtn->SetActive(!isOut && inCampaign);
    playNormalBtn->SetActive(!isOut && !inCampaign);
}

void ResultPanelFail::ReUpdate() {
    UpdateHeart(PrefInfo::GetHeart());
    // A stopped countdown leaves the text blank, except with full hearts, when the label is shown
    // all the same.
    ShowText(*liveText, isCounting_ || Hearts::AreFull() ? HeartCountdown::Label() : std::string());
}

void ResultPanelFail::Update() {
    if (!isCounting_ || !countdown_.Tick()) return;
    ReUpdate();
    // Most ticks only move the clock. A gained heart also withdraws the offer, since the player
    // can go on without a video.
    if (!countdown_.HasGained()) return;
    liveBtn->SetActive(false);
    skipBtn->SetActive(true);
    retryBtn->SetActive(true);
}

// A countdown that the screen stopped stays stopped.
void ResultPanelFail::OnAppFocus(bool focused) {
    // Time has passed while the app was away, so the countdown starts afresh on return. With full
    // hearts there is nothing to count.
    if (!focused || Hearts::AreFull()) return;
    Log("SET TIME");
    countdown_.Restart();
}

void ResultPanelFail::OnBack() {
    // With no heart left the back button does nothing, and the player has to choose from the
    // screen.
    if (PrefInfo::GetHeart() > 0) Retry();
}

void ResultPanelFail::Retry() {
    if (!IsOpen()) return;
    Services().ShowTrackingPopUp();
    // The count is read again here because it may be 0 although SetUp showed the retry button. The
    // screen then turns to the offer of a heart and stays open.
    if (PrefInfo::GetHeart() > 0) return RetryNoHeart();
    ShowChoices(true);
    MessagePanel::Instance->SetUp("NO MORE HEART");
}

// Skips the heart check but not CloseOnce, so a delayed call after another way out does not start
// the level again.
void ResultPanelFail::RetryNoHeart() {
    if (CloseOnce()) Game().Retry();
}

void ResultPanelFail::WatchAd() {
    if (!IsOpen()) return;
    OfferVideo(*this, [this] {
        adBtn->interactable = false;
        // The heart is saved first, because ReUpdate draws the saved count.
        PrefInfo::SetHeart(1);
        countdown_.Restart();
        ReUpdate();
        // Leaves the new heart on view for 0.6 seconds. The method is found by this string, so
        // renaming it means changing both.
        CallLater("RetryNoHeart", kRetryDelay);
        Services().LogEvent("REWARDAD_MORELIVE");
    });
}

void ResultPanelFail::FreeGift() {
    if (!IsOpen()) return;
    OfferVideo(*this, [this] {
        // The screen may have been left while the video ran. Then no level is skipped and no event
        // is logged.
        if (!CloseOnce()) return;
        // Taken before QuickSkip, which moves the game on, so that both events name the level that
        // was lost.
        const std::string level = Padded(Game().currentLevel);
        Game().QuickSkip();
        Services().LogEvent("REWARDAD_SKIP_" + level);
        Services().LogEvent("REWARDAD_SKIP_ENDGAME_" + level);
    });
}

void ResultPanelFail::Home() {
    if (!CloseOnce()) return;
    Game().Close();
    Services().ShowTrackingPopUp();
}

// A finished campaign has no level past its last: the player goes back to the last one.
void ResultPanelFail::PlayNormalMode() {
    if (CloseOnce()) Game().SetUp(Game().CampaignLevel(), GameMode::Block);
}

}  // namespace bw
