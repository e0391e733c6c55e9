/*
 * Hands a puzzle's result to the current level map and then raises the level's own event, and
 * drops whatever comes in once that map is finished.
 */
#include "iqkit/puzzles/mini_puzzle.h"

#include "iqkit/host/iq_level_map.h"

namespace bw {

void MiniPuzzle::Describe(Schema<MiniPuzzle>& s) {
    s.Optional("onWin", &MiniPuzzle::onWin);
    s.Optional("onLose", &MiniPuzzle::onLose);
}

void MiniPuzzle::Solve() {
    if (CurrentMap()->isFinished) return;
    CurrentMap()->Check();
    onWin();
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
