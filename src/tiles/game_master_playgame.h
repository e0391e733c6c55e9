#pragma once

#include "tiles/game_master.h"

namespace bw {

class Animator;
class Image;
class Text;

/// The tile mode's play loop: runs the timer, keeps the score, nudges the hint button and answers the hub's
/// flow events. It shares its object with the GameMaster.
class GameMaster_Playgame : public Component {
public:
    static inline Ref<GameMaster_Playgame> Instance;

    Ref<Image> timeSlide;
    Ref<Text> amountSuggest;    ///< Shows the hint count.
    Ref<Animator> buttonsAnim;  ///< Has the bool "hint" and the trigger "ON".

    /// The limit and what is left of it. Each tick takes a physics step off, so it runs 1.2 times as fast as
    /// the clock.
    float timeLife = 500, timer = 500;

    static void Describe(Schema<GameMaster_Playgame>& s);
    void Start() override;
    void Update() override;

    /// Resets score, counts and timer for an attempt at that level.
    void SelectLevel(int index);
    void SetLifeTime(float lifeTime);

private:
    void WinEvent();
    void LoseEvent();
    void ContinueEvent();
    void NextEvent();
    void ReplayButton();
    void PauseEvent();
    void ContinuePause();
    void UpdateScoreEvent();
    void UpdateAmountSwapEvent();
    void UpdateAmountSuggest();
    void TurnOffHint();
    void ReplayEvent() { gameMaster_->isPaused = true; }
    void ExitEvent() { gameMaster_->isPaused = true; }
    void CalcelEvent() { gameMaster_->isPaused = false; }
    void NoButton() { gameMaster_->isPaused = false; }
    void ExitButton();

    Sequence Call_Hint();
    Sequence DelayTime();

    void StartOver();
    void EndPlay();
    void ResumePlay();
    void SetTimer(float seconds);
    void ShowHintCount();
    LevelCurrent& Saved() { return gameMaster_->levelCurrent; }

    Ref<GameMaster> gameMaster_;
};

}  // namespace bw
