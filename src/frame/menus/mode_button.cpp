/*
 * Shows each challenge mode's progress on its button and leads from there into the mode. A button
 * rereads the opened and cleared levels whenever it is enabled, and derives its sprites, its text
 * and its badge from them. A tap goes through the heart check to LevelChallengePanel, while
 * ModeButtonManager can start a mode's level directly.
 */
#include "frame/menus/mode_button.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/hearts.h"
#include "frame/flow/controller.h"
#include "frame/flow/level_manager.h"
#include "frame/menus/level_challenge_panel.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

constexpr float kPulseDepth = 0.125f;
constexpr float kPulseStep = kPi / 20;  ///< Radians a frame.

}  // namespace

BW_COMPONENT(ModeButton);

void ModeButton::Describe(Schema<ModeButton>& s) {
    s.Required("mode", &ModeButton::mode);
    s.Required("text", &ModeButton::text);
    s.Required("notiObj", &ModeButton::notiObj);
    s.Required("panelImg", &ModeButton::panelImg);
    s.Required("img", &ModeButton::img);
    s.Required("iconSprite", &ModeButton::iconSprite);
    s.Required("disableSprite", &ModeButton::disableSprite);
    s.Required("lockSprite", &ModeButton::lockSprite);
    s.Required("unlockSprite", &ModeButton::unlockSprite);
    s.Method("OnSelected", &ModeButton::OnSelected);
}

void ModeButton::OnEnable() {
    const int total = LevelManager::Instance->GetTotalLevel(mode);
    // Capped at the total, so that the text and the badge do not count levels that the mode does
    // not have.
    const int opened = std::min(Controller::Instance->GetMaxLevel(mode), total);
    // The saved value is the level to play next, so one less is cleared. With 4 saved and 10
    // opened, the button shows 3 of 10 and the badge pulses; with 11 saved it shows 10 of 10 and
    // the badge is hidden.
    const int cleared = PrefInfo::GetTotalUnlockedLevel(mode) - 1;
    canSelect = opened > 0;
    panelImg->sprite = canSelect ? unlockSprite : lockSprite;
    img->sprite = canSelect ? iconSprite : disableSprite;
    if (canSelect) {
        text->text = Padded(cleared, 2) + "/" + Padded(opened, 2);
    } else {
        text->text =
            total > 0 ? fmt::format("<sprite=4>Lv.{}", Controller::FirstUnlockLevel(mode)) : "Coming soon";
    }
    notiObj->SetActive(cleared < opened);
    if (cleared < opened) StartSequence(DoPulse());
}

void ModeButton::OnSelected() {
    // A locked mode gets through as well, since the panel has a locked state that tells how to
    // unlock it.
    if (Hearts::RequireOne()) LevelChallengePanel::Instance->SetUp(mode);
}

Sequence ModeButton::DoPulse() {
    // A full swing takes 2 pi / (pi / 20) = 40 frames, with the scale between 0.875 and 1.125. The
    // remainder keeps the angle small however long the badge is up. The loop has no end of its
    // own.
    for (float angle = kPulseStep;; angle = std::fmod(angle + kPulseStep, 2 * kPi)) {
        notiObj->SetLocalScale(1 + kPulseDepth * std::sin(angle));
        co_await NextFrame();
    }
}

BW_COMPONENT(ModeButtonManager);

void ModeButtonManager::Describe(Schema<ModeButtonManager>& s) {
    s.Required("holder", &ModeButtonManager::holder);
    s.Method("SetUp", &ModeButtonManager::SetUp);
    s.Method("OnSelected", &ModeButtonManager::OnSelected);
}

void ModeButtonManager::SetUp() {
    // Collected once and kept; hidden buttons are included, so it does not matter which ones show
    // at the first call.
    if (buttons.empty()) buttons = holder->GetComponentsInChildren<ModeButton>(Hidden::Include);
}

void ModeButtonManager::OnSelected(GameMode mode) {
    Controller::Instance->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode);
}

}  // namespace bw
