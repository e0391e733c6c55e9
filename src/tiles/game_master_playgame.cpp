/*
 * Runs one attempt at a tile level: the countdown, its end, and the moves between boards. `Start`
 * ties the hub's events to the methods here, which change the saved values, the hub's flags and
 * the display. `Update` counts down only while the hub is active, not paused and not over;
 * `EndPlay` sets the flag that stops it and `ResumePlay` clears it with a full timer. A separate
 * sequence nudges an idle player towards the hint button.
 */
#include "tiles/game_master_playgame.h"

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/flow/level_map.h"
#include "tiles/inventory.h"

namespace bw {
namespace {

constexpr float kNudgeDelay = 20;
constexpr float kNextBoardDelay = 0.5f;

}  // namespace

BW_COMPONENT(GameMaster_Playgame);

void GameMaster_Playgame::Describe(Schema<GameMaster_Playgame>& s) {
    s.Required("timeSlide", &GameMaster_Playgame::timeSlide);
    s.Required("amountSuggest", &GameMaster_Playgame::amountSuggest);
    s.Required("buttonsAnim", &GameMaster_Playgame::buttonsAnim);
}

void GameMaster_Playgame::Start() {
    Instance = this;
    // The hub must sit on the same object, and is needed before any event can be tied.
    gameMaster_ = GetComponent<GameMaster>();
    Saved().Set_InitialReferences();

    GameMaster& hub = *gameMaster_;
    hub.LoseEvent.Add(this, [this] { LoseEvent(); });
    hub.WinEvent.Add(this, [this] { WinEvent(); });
    hub.ReplayEvent.Add(this, [this] { ReplayEvent(); });
    hub.NextEvent.Add(this, [this] { NextEvent(); });
    hub.ContinueEvent.Add(this, [this] { ContinueEvent(); });
    hub.ReplayButtonEvent.Add(this, [this] { ReplayButton(); });
    hub.PausedEvent.Add(this, [this] { PauseEvent(); });
    hub.ContinuePauseEvent.Add(this, [this] { ContinuePause(); });
    hub.CancelEvent.Add(this, [this] { CalcelEvent(); });
    hub.ExitEvent.Add(this, [this] { ExitEvent(); });
    hub.ExitButton.Add(this, [this] { ExitButton(); });
    hub.NoEvent.Add(this, [this] { NoButton(); });
    hub.UpdateScoreEvent.Add(this, [this] { UpdateScoreEvent(); });
    hub.UpdateAmountSwapEvent.Add(this, [this] { UpdateAmountSwapEvent(); });
    hub.UpdateAmountSuggest.Add(this, [this] { UpdateAmountSuggest(); });
    hub.TurnOffHint.Add(this, [this] { TurnOffHint(); });
    // Comes after `Set_InitialReferences`, so that the label is drawn from values already set up.
    ShowHintCount();
    StartSequence(Call_Hint());
}

void GameMaster_Playgame::Update() {
    if (!gameMaster_->isActive) return;
    if (timer > 0 && !gameMaster_->isPaused && !gameMaster_->isGameOver) {
        // A physics step a tick, at the speed of the game clock: nothing while an advertisement stops it.
        SetTimer(timer - Time::kPhysicsStep * Time::Scale());
        Saved().Update_TimeLife(timer);
    } else if (timer <= 0 && !gameMaster_->isGameOver && !Inventory::instance->IsTakingLastPair()) {
        // A time that lands on 0 exactly has run out too. The last pair, matched in time, wins: lost
        // meanwhile, the level would offer a continue on an empty board.
        LoseEvent();
    }
}

void GameMaster_Playgame::SelectLevel(int index) {
    Saved().SelectLevel(index);
    StartOver();
}

void GameMaster_Playgame::SetLifeTime(float lifeTime) {
    // Must come before `SetTimer`, which divides by it to fill the bar.
    timeLife = lifeTime;
    SetTimer(lifeTime);
}

void GameMaster_Playgame::WinEvent() {
    EndPlay();
    CurrentMap()->Check();
}

// `Update` calls this directly when time runs out, so other listeners of the hub's `LoseEvent`
// hear only a loss raised through `Call_LoseEvent`.
void GameMaster_Playgame::LoseEvent() {
    EndPlay();
    CurrentMap()->Lose();
}

void GameMaster_Playgame::ContinueEvent() {
    ResumePlay();
}

// The level moves on at once, but the new tiles come after `kNextBoardDelay`, by which time the
// saved values are already those of the next level.
void GameMaster_Playgame::NextEvent() {
    ResumePlay();
    Saved().Next_Level();
    ShowHintCount();
    StartSequence(DelayTime());
}

Sequence GameMaster_Playgame::DelayTime() {
    co_await Seconds(kNextBoardDelay);
    Inventory::instance->GenerateAnimalTile();
}

void GameMaster_Playgame::ReplayButton() {
    StartOver();
    Inventory::instance->GenerateAnimalTile();
}

void GameMaster_Playgame::PauseEvent() {
    Inventory::instance->PauseEvent();
    // This flag is what holds the countdown in `Update`; the inventory is told separately.
    gameMaster_->isPaused = true;
}

void GameMaster_Playgame::ContinuePause() {
    gameMaster_->isPaused = false;
    Inventory::instance->TurnOnSlotAppear();
}

void GameMaster_Playgame::ExitButton() {
    Device::Quit();
}

void GameMaster_Playgame::UpdateScoreEvent() {
    Saved().Update_ScoreCurrent();
}

void GameMaster_Playgame::UpdateAmountSwapEvent() {
    Saved().Update_AmountSwapDecrease();
    // The swap that takes the count from 1 to 0 loses the level. It goes through the hub, so every
    // listener hears it.
    if (Saved().amountSwap == 0) gameMaster_->Call_LoseEvent();
}

void GameMaster_Playgame::UpdateAmountSuggest() {
    Saved().Update_AmountSuggest();
    ShowHintCount();
}

void GameMaster_Playgame::TurnOffHint() {
    // Drops the wait already running. Called 15 seconds in, the old one would otherwise still
    // raise the hint 5 seconds later; now a full 20 must pass again.
    StopSequences();
    buttonsAnim->SetBool("hint", false);
    StartSequence(Call_Hint());
}

Sequence GameMaster_Playgame::Call_Hint() {
    co_await Seconds(kNudgeDelay);
    // Looked up after the wait, so hints spent meanwhile count: with none left there is no nudge.
    // It fires once, and only `TurnOffHint` starts another wait.
    if (Saved().amountSuggest >= 1) buttonsAnim->SetBool("hint", true);
}

// Shared by level choice and replay. It ends a pause and refills the timer but makes no tiles;
// `ReplayButton` does that afterwards.
void GameMaster_Playgame::StartOver() {
    gameMaster_->isPaused = false;
    SetTimer(timeLife);
    Saved().Replay();
    ShowHintCount();
}

void GameMaster_Playgame::EndPlay() {
    gameMaster_->isGameOver = true;
}

// Used for both continuing and the next level, so a continue gives the whole time again, not what
// was left.
void GameMaster_Playgame::ResumePlay() {
    gameMaster_->isGameOver = false;
    SetTimer(timeLife);
    buttonsAnim->SetTrigger("ON");
}

void GameMaster_Playgame::SetTimer(float seconds) {
    timer = seconds;
    // The bar shows the share of time left: 30 of 120 seconds fills 0.25. The clamp covers the
    // last step, which can take the timer below 0. `timeLife` must not be 0 here.
    timeSlide->fillAmount = Clamp01(timer / timeLife);
}

void GameMaster_Playgame::ShowHintCount() {
    amountSuggest->text = std::to_string(Saved().amountSuggest);
}

}  // namespace bw
