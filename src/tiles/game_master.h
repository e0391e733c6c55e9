#pragma once

#include "engine/gameplay.h"
#include "frame/links.h"
#include "tiles/level_current.h"
#include "tiles/slot_data.h"

namespace bw {

/// The tile mode's hub: its shared flags, its saved values, and the events through which the board, the play
/// loop and the buttons talk. Buttons bind to the `Call_` methods.
class GameMaster : public Component, public ITileEvents {
public:
    using PlayGameEvent = Event<>;  ///< Answered by GameMaster_Playgame.
    using UIHandler = Event<>;      ///< Answered by GameMaster_UI.

    static inline Ref<GameMaster> instance;

    bool isActive = false;    ///< A tile level is on.
    bool isPaused = false;    ///< The timer stands still.
    bool isGameOver = false;  ///< The attempt is won or lost.
    LevelCurrent levelCurrent;
    SlotManager slotManager;

    PlayGameEvent LoseEvent, WinEvent, PausedEvent, ReplayEvent, NextEvent, ContinueEvent, ResumeEvent,
        ReplayButtonEvent, ContinuePauseEvent, CancelEvent, ExitEvent, ExitButton, NoEvent, UpdateScoreEvent,
        UpdateAmountSwapEvent, UpdateAmountSuggest, TurnOffHint;
    UIHandler SuggestEvent, ChangeSoundEvent, ChangeIconAnimal, SelectLevelEvent;

    static void Describe(Schema<GameMaster>& s);
    void OnCreate() override;

    void Call_LoseEvent() { LoseEvent(); }
    void Call_WinEvent() { WinEvent(); }
    void Call_PauseEvent() { PausedEvent(); }
    void Call_ReplayEvent() { ReplayEvent(); }
    void Call_NextEvent() { NextEvent(); }
    void Call_ContinueEvent() override { ContinueEvent(); }
    void Call_ResumeEvent() { ResumeEvent(); }
    void Call_ReplayButtonEvent() { ReplayButtonEvent(); }
    void Call_ContinuePauseEvent() { ContinuePauseEvent(); }
    void Call_CancelEvent() { CancelEvent(); }
    void Call_ExitEvent() { ExitEvent(); }
    void Call_ExitButton() { ExitButton(); }
    void Call_NoEvent() { NoEvent(); }
    void Call_UpdateScoreEvent() { UpdateScoreEvent(); }
    void Call_UpdateAmountSwapEvent() { UpdateAmountSwapEvent(); }
    void Call_UpdateAmountSuggest() { UpdateAmountSuggest(); }
    void Call_TurnOffHint() { TurnOffHint(); }
    void Call_SuggestEvent() { SuggestEvent(); }
    void Call_ChangeSoundEvent() { ChangeSoundEvent(); }
    void Call_ChangeIconAnimal() { ChangeIconAnimal(); }
    void Call_SelectLevelEvent() { SelectLevelEvent(); }
};

}  // namespace bw
