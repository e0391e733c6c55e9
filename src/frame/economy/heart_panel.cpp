/*
 * Shows the heart count in a popup and in small counters, each with its own countdown over the
 * same saved clock. A beat may add hearts; the popup then refreshes itself, the icons and the
 * result and game screens, while an icon redraws itself on every beat. Returning to the app
 * restarts the countdown, so the next frame is a beat that credits the time away. The popup also
 * grants a heart through a video offer and closes shortly after.
 */
#include "frame/economy/heart_panel.h"

#include "engine/ui/text.h"
#include "frame/economy/hearts.h"
#include "frame/localize/localization.h"
#include "frame/popups/message_panel.h"
#include "frame/save/pref_info.h"
#include "frame/screens/game_ui.h"
#include "frame/screens/result_panel_fail.h"
#include "frame/service_hub.h"

namespace bw {
namespace {

constexpr float kCloseDelay = 0.5f;

}  // namespace

BW_COMPONENT(HeartPanel);
BW_COMPONENT(HeartIcon);

void HeartPanel::Describe(Schema<HeartPanel>& s) {
    s.Inherit<Panel>();
    s.Required("liveText", &HeartPanel::liveText);
    s.Required("heartText", &HeartPanel::heartText);
    s.Required("fullObj", &HeartPanel::fullObj);
    s.Required("normalObj", &HeartPanel::normalObj);
    s.Method("SetUp", &HeartPanel::SetUp);
    s.Method("GetHeart", &HeartPanel::GetHeart);
}

// The full and the waiting view are chosen on opening only: a popup that fills up while it is open keeps
// its waiting view, with the wait emptied.
void HeartPanel::SetUp() {
    isCounting_ = !Hearts::AreFull();
    fullObj->SetActive(!isCounting_);
    normalObj->SetActive(isCounting_);
    // Restarting makes the first frame a beat, so the waiting text is written without a second's
    // delay.
    countdown_.Restart();
    UpdateHeart();
    Show();
}

void HeartPanel::Update() {
    if (!isCounting_ || !countdown_.Tick()) return;
    // Asked again after the beat, which may have filled the set. The text is then emptied once,
    // and later frames return at the top.
    isCounting_ = !Hearts::AreFull();
    ShowText(*liveText,
             isCounting_ ? Localize(Loc::ID::Result::LiveInText, HeartCountdown::LongLabel()) : "");
    if (!countdown_.HasGained()) return;
    UpdateAllIcon();
    UpdateHeart();
}

void HeartPanel::OnAppFocus(bool focused) {
    if (!focused || Hearts::AreFull()) return;
    Log("SET TIME");
    countdown_.Restart();
}

void HeartPanel::UpdateHeart() {
    heartText->text = std::to_string(PrefInfo::GetHeart());
}

void HeartPanel::UpdateAllIcon() {
    // Icons that are hidden now can be left out, since they refresh themselves in `OnEnable`.
    for (const Ref<HeartIcon>& icon : FindComponents<HeartIcon>()) icon->ReUpdate();
    if (ResultPanelFail::Instance->IsShown()) ResultPanelFail::Instance->ReUpdate();
    if (GameUI::Instance->IsShown()) GameUI::Instance->ReUpdateHeart();
}

void HeartPanel::GetHeart() {
    OfferVideo(*this, [this] {
        Hearts::Grant();
        // Takes the granted heart as known, so the next beat does not report it as a gain and
        // refresh everything again.
        countdown_.Restart();
        UpdateHeart();
        UpdateAllIcon();
        MessagePanel::Instance->SetUp(Localize(Loc::ID::Message::ReceiveHeartText));
        // The popup may have been closed by the time the reward arrives.
        if (IsOpen()) StartSequence(DoCloseSoon());
        Services().LogEvent("HEARTPANEL_REWARD_GETHEART");
    });
}

Sequence HeartPanel::DoCloseSoon() {
    co_await RealSeconds(kCloseDelay);
    Close();
}

void HeartIcon::Describe(Schema<HeartIcon>& s) {
    s.Required("liveText", &HeartIcon::liveText);
    s.Required("heartText", &HeartIcon::heartText);
}

void HeartIcon::Start() {
    // The label can be a translated word, so a language switch redraws it without waiting for a
    // beat.
    Localization::AddOnSwitchLanguageDelegate(this, [this] { UpdateHeart(); });
}

void HeartIcon::Update() {
    // Redraws on every beat, gain or not, because the remaining time changes each second.
    if (countdown_.Tick()) UpdateHeart();
}

void HeartIcon::OnAppFocus(bool focused) {
    if (!focused || Hearts::AreFull()) return;
    Log("SET TIME");
    ReUpdate();
}

void HeartIcon::ReUpdate() {
    countdown_.Restart();
    UpdateHeart();
}

void HeartIcon::UpdateHeart() {
    heartText->text = std::to_string(PrefInfo::GetHeart());
    ShowText(*liveText, HeartCountdown::Label());
}

}  // namespace bw
