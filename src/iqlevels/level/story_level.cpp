/*
 * Runs a story from its opening to its result as its `Staging` says. The start arranges the scene
 * and launches the opening sequence, which lets input in; a win or loss first settles the flags,
 * then cues the lead and the camera. Shake stories poll the detector on every update and win
 * through the same path.
 */
#include "iqlevels/level/story_level.h"

#include "iqkit/input/shake.h"
#include "iqkit/motion/camera_script.h"

namespace bw {

StoryLevel::StoryLevel(Staging own) : staging(own) {}

void StoryLevel::Describe(Schema<StoryLevel>& s) {
    s.Optional("rightChoice", &StoryLevel::rightChoice);
    s.Optional("onWin", &StoryLevel::onWin);
    s.Optional("onLose", &StoryLevel::onLose);
    s.Method("StartLevel", &StoryLevel::StartLevel);
    s.Method("Check", &StoryLevel::Check);
    s.Method("Win", &StoryLevel::Win);
    s.Method("Lose", &StoryLevel::Lose);
    s.Method("ResetLevel", &StoryLevel::ResetLevel);
}

void StoryLevel::StartLevel() {
    SetUp();
    if (staging.playsAtOnce) canPlay = true;
    StartSequence(StartIE());
}

void StoryLevel::SetUp() {
    if (!lead) return;
    StepOn(lead->Owner());
    lead->Play();
}

void StoryLevel::StepOn(Object& actor) const {
    // He is moved before he is shown, so he does not appear at his old place first.
    if (leadMark) actor.SetPosition(leadMark->Position());
    actor.SetActive(true);
}

// The zoom is not awaited, so it overlaps the wait: with `zoomIn` 1 and `startWait` 0.8, play
// begins 0.2 seconds before the zoom ends.
Sequence StoryLevel::StartIE() {
    if (staging.zoomIn > 0)
        CameraScript::instance->RunCam(staging.openingSize, CameraScript::kRestSize, staging.zoomIn);
    if (staging.startWait > 0) co_await Seconds(staging.startWait);
    canPlay = true;
    if (staging.opensGate) GameManager::instance->StartGame();
    OnOpen();
}

void StoryLevel::Decide() {
    Settle(Settles::Story);
}

// It only ever shuts input. Reopening `canPlay` is left to a level's `ResetLevel`.
void StoryLevel::Settle(Settles what) {
    if (what == Settles::Nothing) return;
    canPlay = false;
    if (what == Settles::Story) didWin = true;
}

void StoryLevel::Win() {
    Settle(staging.win);
    if (lead && staging.actsWin) lead->Win();
    ZoomToCloseUp(staging.winZoom);
    // Set before the host's `Win` runs, so that the staged wait is already in place.
    protocol.winWait = staging.winWait;
    LevelHost::Win();
}

// A story's loss tests no flag of its own: the props and checks that call it test theirs, and most of them
// are shut by a win. Where one is not, a loss before the win is reported still costs its energy.
void StoryLevel::Lose() {
    Settle(staging.loss);
    if (lead && staging.actsLose) lead->Lose();
    ZoomToCloseUp(staging.loseZoom);
    OnLose();
    StartSequence(LoseIE());
    onLose();
}

Sequence StoryLevel::LoseIE() {
    if (staging.loseEndsGame) GameManager::instance->EndGame();
    // The life is taken before the wait, not after it.
    GameManager::instance->LoseLife();
    if (staging.loseWait > 0) co_await Seconds(staging.loseWait);
    GameManager::instance->DeactiveStickman();
}

void StoryLevel::ZoomToCloseUp(float seconds) {
    constexpr float kCloseUpSize = 4;
    if (seconds > 0) CameraScript::instance->ZoomTo(kCloseUpSize, seconds);
}

void ShakeLevel::StartLevel() {
    Shake::instance->Check();
    StoryLevel::StartLevel();
}

void ShakeLevel::Check() {
    // `OnShake` must settle the story, or the next frame of the same shake would call it again.
    if (canPlay && !didWin && Shake::instance->isShaking) OnShake();
}

Sequence ShakeLevel::WaitWin() {
    constexpr float kRestSeconds = 0.75f;
    // Settled before the pause, so that a shake during those 0.75 seconds cannot start a second
    // win.
    Decide();
    co_await Seconds(kRestSeconds);
    Win();
}

}  // namespace bw
