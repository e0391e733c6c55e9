#include "iqkit/puzzles/mini_puzzle.h"

#include "iqkit/host/iq_level_map.h"

namespace bw {

void MiniPuzzle::Describe(Schema<MiniPuzzle>& s) {
    s.Optional("onWin", &MiniPuzzle::onWin);
    s.Optional("onLose", &MiniPuzzle::onLose);
    s.Optional("winWait", &MiniPuzzle::winWait).Min(0);
}

void MiniPuzzle::Solve() {
    if (CurrentMap()->isFinished) return;
    StartSequence(FinishAfterWait());
    onWin();
}

Sequence MiniPuzzle::FinishAfterWait() {
    if (winWait > 0) {
        CurrentMap()->isFinished = true;  // Nothing that the player does meanwhile can lose.
        co_await Seconds(winWait);
        CurrentMap()->isFinished = false;
    }
    CurrentMap()->Check();
}

void MiniPuzzle::Fail() {
    if (CurrentMap()->isFinished) return;
    CurrentMap()->Lose();
    onLose();
}

void MiniPuzzle::Miss() {
    if (CurrentMap()->isFinished) return;
    CurrentMap()->GetComponent<IQLevelMap>()->MissClick();
    onLose();
}

}  // namespace bw
