/*
 * Holds the tile mode's timer through the GameMaster's isPaused while the pause is shown, and
 * passes its buttons on to the board's help and the game's retry.
 */
#include "tiles/pause_panel.h"

#include "frame/screens/game_ui.h"
#include "tiles/game_master.h"

namespace bw {

BW_COMPONENT(PausePanel);

void PausePanel::Describe(Schema<PausePanel>& s) {
    s.Inherit<Panel>();
    s.Method("Hint", &PausePanel::Hint);
    s.Method("Swap", &PausePanel::Swap);
    s.Method("Retry", &PausePanel::Retry);
}

void PausePanel::SetUp() {
    GameMaster::instance->isPaused = true;
    Show();
}

void PausePanel::Deactive() {
    Panel::Deactive();
    GameMaster::instance->isPaused = false;
}

void PausePanel::Offer(BoardHelp help) {
    if (IsOpen()) OfferBoardHelp(*this, help, [this] { CloseOnce(); });
}

void PausePanel::Retry() {
    // A press that comes when the panel is not open must not restart the level.
    if (!IsOpen()) return;
    GameUI::Instance->Retry();
    CloseOnce();
}

}  // namespace bw
