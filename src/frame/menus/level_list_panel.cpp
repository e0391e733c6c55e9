/*
 * Pages through a mode's levels with a fixed set of buttons that are refilled for each page. A
 * derived panel calls ListLevels, which stores the mode and its limits, and TurnTo then fills the
 * page from them, as it does again on each turn. The buttons are collected in OnLoad, which has to
 * run first because their number is the page size and a divisor.
 */
#include "frame/menus/level_list_panel.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "frame/flow/controller.h"
#include "frame/flow/level_manager.h"

namespace bw {

void LevelListPanel::Describe(Schema<LevelListPanel>& s) {
    s.Inherit<Panel>();
    s.Optional("pageText", &LevelListPanel::pageText);
    s.Required("nextBtn", &LevelListPanel::nextBtn);
    s.Required("prevBtn", &LevelListPanel::prevBtn);
    s.Method("Next", &LevelListPanel::Next);
    s.Method("Previous", &LevelListPanel::Previous);
}

void LevelListPanel::OnLoad() {
    buttons = Owner().GetComponentsInChildren<LevelButton>(Hidden::Include);
    if (buttons.empty()) throw Fault("a level list needs LevelButtons beneath it");
}

void LevelListPanel::OnSelected(const LevelButton& button) {
    // Buttons carry the level counted from 0, while PlayChallenge is given it counted from 1.
    if (CloseOnce()) Controller::Instance->PlayChallenge(button.level + 1, currentMode);
}

void LevelListPanel::ListLevels(GameMode mode, int page, int reached, int unlocked) {
    currentMode = mode;
    reached_ = reached;
    unlocked_ = unlocked;
    TurnTo(page);
}

void LevelListPanel::TurnTo(int page) {
    const int total = LevelManager::Instance->GetTotalLevel(currentMode);
    const int levelPerPage = buttons.Count();
    // Rounds up: 50 levels at 20 a page give 49 / 20 + 1 = 3. A mode without levels still gets one
    // page, so the modulo below never divides by 0.
    const int pages = std::max(total - 1, 0) / levelPerPage + 1;
    // Adding pages first keeps the result from going negative: back from page 0 of 3 is (-1 + 3) %
    // 3 = 2.
    current = (page + pages) % pages;

    nextBtn->SetActive(pages > 1);
    prevBtn->SetActive(pages > 1);
    if (pageText) pageText->text = fmt::format("{}/{}", current + 1, pages);
    for (int i = 0; i < levelPerPage; ++i) {
        const int number = current * levelPerPage + i + 1;
        if (logsButtons_ && number <= total) Log("BUTTON: {} :{}", number, reached_);
        buttons[i]->SetUp(number - 1, number == reached_, number <= unlocked_);
        // On page 2 of 50 levels at 20 a page the numbers run from 41 to 60, and the buttons from
        // 51 on are hidden.
        buttons[i]->Owner().SetActive(number <= total);
    }
}

}  // namespace bw
