#include "iqkit/host/level_host.h"

#include "engine/animation/animator.h"
#include "frame/flow/game_controller.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/host/game_manager.h"

namespace bw {

void LevelHost::Describe(Schema<LevelHost>& s) {
    s.Optional("rightChoice", &LevelHost::rightChoice);
    s.Optional("animationWin", &LevelHost::animationWin);
    s.Optional("anim", &LevelHost::anim);
    s.Optional("onWin", &LevelHost::onWin);
    s.Optional("onLose", &LevelHost::onLose);
    s.Method("StartLevel", &LevelHost::StartLevel);
    s.Method("Win", &LevelHost::Win);
    s.Method("Lose", &LevelHost::Lose);
}

void LevelHost::Win() {
    hasWon_ = true;
    if (rightChoice) rightChoice->SetActive(true);
    if (animationWin) animationWin->SetActive(true);
    if (anim) anim->Play("win");
    OnWin();
    StartSequence(WinIE());
    onWin();
}

// A loss tests no flag: the items that report it test the play gate, which most wins close. Where a win
// leaves the gate open, a mistake before the win is reported still costs its energy.
void LevelHost::Lose() {
    OnLose();
    StartSequence(LoseIE());
    onLose();
}

void LevelHost::Judge(bool right) {
    right ? Win() : Lose();
}

Sequence LevelHost::StartIE() {
    if (protocol.startWait > 0) co_await Seconds(protocol.startWait);
    GameManager::instance->StartGame();
    OnOpen();
}

Sequence LevelHost::WinIE() {
    GameManager::instance->PassLevel();
    if (protocol.winEndsGame) GameManager::instance->EndGame();
    if (protocol.winWait > 0) co_await Seconds(protocol.winWait);
    GameManager::instance->Win();
}

Sequence LevelHost::LoseIE() {
    GameManager::instance->LoseLife();
    if (protocol.loseEndsGame) GameManager::instance->EndGame();
    co_await Seconds(protocol.loseWait);
    if (protocol.wrongMark) WrongEffect::On();
    if (protocol.retries) RetryUnlessDone();
}

void RetryUnlessDone() {
    if (!GameController::Instance->isLevelDone) GameController::Instance->Retry();
}

}  // namespace bw
