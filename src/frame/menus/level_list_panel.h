#pragma once

#include "frame/game_mode.h"
#include "frame/menus/level_button.h"
#include "frame/popups/panel.h"

namespace bw {

/// The base of the panels that show a mode's levels page by page. A page is the LevelButtons beneath it.
class LevelListPanel : public Panel {
public:
    List<Ref<LevelButton>> buttons;
    Ref<Text> pageText;  ///< "2/14"; the campaign's list has it, a mode's list does not.
    Ref<Object> nextBtn, prevBtn;
    GameMode currentMode = GameMode::Block;
    int current = 0;  ///< The page, from 0.

    static void Describe(Schema<LevelListPanel>& s);
    void OnLoad() override;

    // Both wrap round at the ends.
    void Next() { TurnTo(current + 1); }
    void Previous() { TurnTo(current - 1); }

    /// An unlocked button was tapped.
    virtual void OnSelected(const LevelButton& button);

protected:
    /// Lists the mode at `page`, with the level `reached` pulsing. Levels up to `unlocked` can be chosen.
    void ListLevels(GameMode mode, int page, int reached, int unlocked);
    int LevelsPerPage() const { return buttons.Count(); }

    bool logsButtons_ = false;  ///< The campaign list writes each button it fills to the log.

private:
    void TurnTo(int page);

    int reached_ = 0;
    int unlocked_ = 0;
};

}  // namespace bw
