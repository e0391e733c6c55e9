/*
 * Makes the hub reachable, by name for buttons and through `instance` for code. A press runs a
 * `Call_` method, which raises the event of the hub, and the listeners that added themselves do
 * the work; the hub decides nothing itself.
 */
#include "tiles/game_master.h"

namespace bw {

BW_COMPONENT(GameMaster);

// These strings are what bindings look up, so a renamed method must keep its string or its buttons
// lose it. A new `Call_` method cannot be bound until it is listed here.
void GameMaster::Describe(Schema<GameMaster>& s) {
    s.Method("Call_LoseEvent", &GameMaster::Call_LoseEvent);
    s.Method("Call_WinEvent", &GameMaster::Call_WinEvent);
    s.Method("Call_PauseEvent", &GameMaster::Call_PauseEvent);
    s.Method("Call_ReplayEvent", &GameMaster::Call_ReplayEvent);
    s.Method("Call_NextEvent", &GameMaster::Call_NextEvent);
    s.Method("Call_ContinueEvent", &GameMaster::Call_ContinueEvent);
    s.Method("Call_ResumeEvent", &GameMaster::Call_ResumeEvent);
    s.Method("Call_ReplayButtonEvent", &GameMaster::Call_ReplayButtonEvent);
    s.Method("Call_ContinuePauseEvent", &GameMaster::Call_ContinuePauseEvent);
    s.Method("Call_CancelEvent", &GameMaster::Call_CancelEvent);
    s.Method("Call_ExitEvent", &GameMaster::Call_ExitEvent);
    s.Method("Call_ExitButton", &GameMaster::Call_ExitButton);
    s.Method("Call_NoEvent", &GameMaster::Call_NoEvent);
    s.Method("Call_UpdateScoreEvent", &GameMaster::Call_UpdateScoreEvent);
    s.Method("Call_UpdateAmountSwapEvent", &GameMaster::Call_UpdateAmountSwapEvent);
    s.Method("Call_UpdateAmountSuggest", &GameMaster::Call_UpdateAmountSuggest);
    s.Method("Call_TurnOffHint", &GameMaster::Call_TurnOffHint);
    s.Method("Call_SuggestEvent", &GameMaster::Call_SuggestEvent);
    s.Method("Call_ChangeSoundEvent", &GameMaster::Call_ChangeSoundEvent);
    s.Method("Call_ChangeIconAnimal", &GameMaster::Call_ChangeIconAnimal);
    s.Method("Call_SelectLevelEvent", &GameMaster::Call_SelectLevelEvent);
}

void GameMaster::OnCreate() {
    // The first hub stays the shared one. A second would have events of its own, which calls
    // through `instance` do not raise.
    if (!instance) instance = this;
}

}  // namespace bw
