/*
 * Shows one level as locked, open or current, and reports a press on an open one to the list panel
 * above it. SetUp stores the state that Select and Update go by.
 */
#include "frame/menus/level_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/menus/level_list_panel.h"
#include "frame/popups/message_panel.h"

namespace bw {
namespace {

// The scale swings between 12/13 and 14/13, and a full pulse takes 60 frames.
constexpr float kPulseDepth = 1.f / 13;
constexpr float kPulseStep = kPi / 30;  ///< Radians a frame.

}  // namespace

BW_COMPONENT(LevelButton);

void LevelButton::Describe(Schema<LevelButton>& s) {
    s.Required("levelText", &LevelButton::levelText);
    s.Required("panelImg", &LevelButton::panelImg);
    s.Required("lockedSprite", &LevelButton::lockedSprite);
    s.Required("unlockedSprite", &LevelButton::unlockedSprite);
    s.Required("currentSprite", &LevelButton::currentSprite);
    s.Method("Select", &LevelButton::Select);
}

void LevelButton::SetUp(int index, bool selected, bool unlocked) {
    level = index;
    isSelected = selected;
    isLocked = !unlocked;
    levelText->text = unlocked ? std::to_string(index + 1) : "";
    // Being current outranks being unlocked.
    panelImg->sprite = selected ? currentSprite : (unlocked ? unlockedSprite : lockedSprite);
    // Undoes the size that an earlier pulse may have left.
    Owner().SetLocalScale(1);
}

void LevelButton::Select() {
    if (isLocked) {
        MessagePanel::Instance->SetUp("Keep playing to unlock");
    } else {
        Owner().GetComponentInParent<LevelListPanel>()->OnSelected(*this);
    }
}

void LevelButton::Update() {
    if (!isSelected) return;
    Owner().SetLocalScale(nextScale_);
    nextScale_ = 1 + kPulseDepth * std::sin(pulseAngle_);
    // Wrapping at a full turn keeps the angle small however long the page stays open.
    pulseAngle_ = std::fmod(pulseAngle_ + kPulseStep, 2 * kPi);
}

}  // namespace bw
