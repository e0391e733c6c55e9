/*
 * Fills the win screen and leads on from it. SetUp hides all the offers, shows the level, coins
 * and hearts, then lets the mode decide which buttons return: a campaign win offers the next level
 * and perhaps a challenge, a challenge win also offers the way back to the campaign. The IQ score
 * counts up in a sequence meanwhile. Buttons that leave the screen go through CloseOnce before
 * they touch the game, and the doubled coins arrive by a callback that may come after the screen
 * has closed.
 */
#include "frame/screens/result_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/economy/reward_effect.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/popups/back_button_controller.h"
#include "frame/save/pref_info.h"
#include "frame/screens/progress_strip.h"
#include "frame/service_hub.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kTitleDelay = 0.3f;
constexpr int kFlyingCoins = 15;
constexpr float kCoinVolume = 0.85f;
constexpr float kFireworkVolume = 0.5f;
constexpr float kDoubleOfferChance = 0.9f;
constexpr float kCountShare = 0.1f;  ///< Of the way that is left, each frame.
constexpr float kPulseDepth = 1.f / 7;
constexpr float kPulseStep = kPi / 20;

GameController& Game() {
    return *GameController::Instance;
}

}  // namespace

BW_COMPONENT(ResultPanel);

void ResultPanel::Describe(Schema<ResultPanel>& s) {
    s.Inherit<EndScreen>();
    s.Required("earnedCoinText", &ResultPanel::earnedCoinText);
    s.Required("iqText", &ResultPanel::iqText);
    s.Required("modeLevelText", &ResultPanel::modeLevelText);
    s.Required("newChallengeLevelText", &ResultPanel::newChallengeLevelText);
    s.Required("normalLevelTextSmall", &ResultPanel::normalLevelTextSmall);
    s.Required("normalLevelTextBig", &ResultPanel::normalLevelTextBig);
    s.Required("multiBtn", &ResultPanel::multiBtn);
    s.Required("modeIconImg", &ResultPanel::modeIconImg);
    // One sprite for each mode after the campaign's, which has index 0 and no sprite. A lookup
    // therefore takes ModeIndex less 1.
    s.Required("modeSprites", &ResultPanel::modeSprites).Count(ModeIndex(GameMode::Xmas));
    s.Required("nextBig", &ResultPanel::nextBig);
    s.Required("nextSmall", &ResultPanel::nextSmall);
    s.Required("playNormalModeBig", &ResultPanel::playNormalModeBig);
    s.Required("playNormalModeSmall", &ResultPanel::playNormalModeSmall);
    s.Required("challengeBig", &ResultPanel::challengeBig);
    s.Required("adBig", &ResultPanel::adBig);
    s.Method("Next", &ResultPanel::Next);
    s.Method("Retry", &ResultPanel::Retry);
    s.Method("ToHome", &ResultPanel::ToHome);
    s.Method("PlayNormalMode", &ResultPanel::PlayNormalMode);
    s.Method("PlayChallengeMode", &ResultPanel::PlayChallengeMode);
    s.Method("MultiplyCoin", &ResultPanel::MultiplyCoin);
    s.Method("Share", &ResultPanel::Share);
}

void ResultPanel::SetUp(int level, int coins) {
    Time::SetScale(1);
    // The choosers called below switch on what they offer but do not hide the rest, so a button
    // from the last win would stay if it were not hidden here.
    for (const Ref<Object>& group :
         {nextBig, nextSmall, playNormalModeBig, playNormalModeSmall, challengeBig, adBig})
        group->SetActive(false);
    Enter({"win", kTitleDelay, "win2", "win2_loop", true});

    const GameMode mode = Game().currentMode;
    ShowText(*levelText, LevelLabel(level, 3));
    ShowText(*modeLevelText, mode == GameMode::Block ? std::string() : Controller::ModeName(mode));
    UpdateHeart(PrefInfo::GetHeart());
    // Kept for MultiplyCoin, which pays the same amount once more.
    earnedCoin_ = coins;
    ShowCoins(coins);
    multiBtn->interactable = true;
    if (mode == GameMode::Block) {
        OfferCampaignChoices(level);
    } else {
        OfferChallengeChoices(mode);
    }

    SoundManager::Instance->PlaySFX(SFX::firework, kFireworkVolume);
    EffectManager::Instance->PlayFireWork();
    StartSequence(DoCountIQ());
    Services().ShowInterstitialAd(nullptr);
}

// A challenge is offered only if this level unlocks one and the mode still has a level to play.
// With 10 levels in the mode and 11 as its unlocked level, nothing is left there, so the offer to
// double the coins may take the place instead.
void ResultPanel::OfferCampaignChoices(int level) {
    nextBig->SetActive(true);
    progress->ShowWon(level);
    const std::optional<ChallengeUnlock> unlock = Controller::IsAtUnlockLevel(level);
    if (!unlock ||
        PrefInfo::GetTotalUnlockedLevel(unlock->mode) > Controller::Instance->GetMaxLevel(unlock->mode))
        return DrawDoubleOffer();
    challengeBig->SetActive(true);
    ShowText(*newChallengeLevelText,
             Controller::ModeName(unlock->mode) + "- " + Localize(Loc::ID::Result::NewLevelsAreUnlockedText));
    modeIconImg->sprite = modeSprites[ModeIndex(unlock->mode) - 1];
}

// A mode that has no more levels than one unlock brings counts as new. It gets the large buttons
// and no offer to double the coins; other modes get the small buttons, which share the screen with
// that offer.
void ResultPanel::OfferChallengeChoices(GameMode mode) {
    const std::string campaign = LevelLabel(PrefInfo::GetTotalUnlockedLevel(GameMode::Block));
    ShowText(*normalLevelTextSmall, campaign);
    ShowText(*normalLevelTextBig, campaign);
    const bool isNewMode = Controller::Instance->GetMaxLevel(mode) <= Controller::kLevelsPerUnlock;
    (isNewMode ? nextBig : nextSmall)->SetActive(true);
    (isNewMode ? playNormalModeBig : playNormalModeSmall)->SetActive(true);
    if (!isNewMode) DrawDoubleOffer();
}

// The offer appears in about nine wins out of ten.
void ResultPanel::DrawDoubleOffer() {
    adBig->SetActive(Random().Value() < kDoubleOfferChance);
}

// Changes only what is seen and heard. The wallet is the caller's business.
void ResultPanel::ShowCoins(int coins) {
    earnedCoinText->text = fmt::format("+{}", coins);
    RewardEffect::Instance->SetUp(kFlyingCoins, earnedCoinText->Owner(), true);
    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(sound.soundPrefab.GetCoinClip(), kCoinVolume);
}

// Cuts the score to two decimals instead of rounding it, so 104.569 reads 104.56. The format drops
// trailing zeros, so 104.5 stays 104.5.
void ResultPanel::ShowIQ(float score) {
    iqText->text = fmt::format("IQ: {:.7g}", std::trunc(score * 100) / 100);
}

// Each frame adds a tenth of what is left: a score of 100 shows 10, 19, 27.1 and so on. The count
// stops once it is within 1 of the score, and the exact value follows. A score of 1 or less is
// shown without a count.
Sequence ResultPanel::DoCountIQ() {
    Object& label = iqText->Owner();
    label.SetLocalScale(1);
    const float score = PrefInfo::GetIQ();
    for (float shown = 0; shown < score - 1;) {
        // Near a large score a share of the rest may be too small for a float to take: then it is done.
        const float next = Lerp(shown, score, kCountShare);
        if (next <= shown) break;
        shown = next;
        ShowIQ(shown);
        co_await NextFrame();
    }
    ShowIQ(score);
    // One sine turn in about 40 frames: the label swells to 8/7 of its size, then shrinks to 6/7.
    for (float angle = 0; angle < 2 * kPi; angle += kPulseStep) {
        label.SetLocalScale(1 + std::sin(angle) * kPulseDepth);
        co_await NextFrame();
    }
    // The last step does not land exactly on a full turn, so the size is put back by hand.
    label.SetLocalScale(1);
}

void ResultPanel::MultiplyCoin() {
    if (!IsOpen()) return;
    // The amount is copied now, because a later win may change earnedCoin_ before the video ends.
    OfferVideo(*this, [this, coins = earnedCoin_] {
        // The first payment is in the wallet already, so one more doubles it: after a win of 50
        // this adds 50, and the text shows 100. The coins are paid even if the screen has closed
        // since; only the display depends on that.
        CoinManager::Instance->AddCoin(coins);
        // Only a granted reward disables the button, so a video that failed can be asked for
        // again. SetUp enables it for the next win.
        multiBtn->interactable = false;
        if (IsOpen()) ShowCoins(2 * coins);
        Services().LogEvent("REWARDAD_DOUBLECOIN");
    });
}

void ResultPanel::Close() {
    BackButtonController::Instance->SetBack();
    RewardEffect::Instance->Clear();
    Hide();
}

void ResultPanel::Next() {
    // A second press must not move the game on twice, so everything after this depends on
    // CloseOnce.
    if (!CloseOnce()) return;
    Game().NextLevel();
    Services().ShowTrackingPopUp();
}

void ResultPanel::Retry() {
    if (CloseOnce()) Game().Retry();
}

void ResultPanel::ToHome() {
    if (CloseOnce()) Game().Close();
}

void ResultPanel::OnBack() {
    // Asked before ToHome, which closes the screen and would make the test fail.
    if (IsOpen()) Services().ShowTrackingPopUp();
    ToHome();
}

void ResultPanel::PlayNormalMode() {
    // The event is logged only if the campaign did resume.
    if (CloseOnce() && Game().ResumeCampaign()) Services().LogEvent("ENDGAMEWIN_Block_PLAYNORMALMODE");
}

void ResultPanel::PlayChallengeMode() {
    // Looks the unlock up again from the level just won. This has to happen before the game is set
    // up for the challenge, which replaces that level.
    const std::optional<ChallengeUnlock> unlock = Controller::IsAtUnlockLevel(Game().currentLevel);
    if (!CloseOnce() || !unlock) return;
    if (Game().SetUp(PrefInfo::GetTotalUnlockedLevel(unlock->mode), unlock->mode))
        Services().LogEvent("ENDGAMEWIN_" + EnumName(unlock->mode) + "_PLAYCHALLENGEMODE");
}

void ResultPanel::Share() {
    Log("SHARE");
    Services().ShareLink();
}

}  // namespace bw
