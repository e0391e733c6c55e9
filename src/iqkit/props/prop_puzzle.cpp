/*
 * Solving has the current map check first, then raises the prop's own event.
 */
#include "iqkit/props/prop_puzzle.h"

#include "frame/flow/level_map.h"

namespace bw {

void PropPuzzle::Describe(Schema<PropPuzzle>& s) {
    s.Optional("onWin", &PropPuzzle::onWin);
}

void PropPuzzle::Solve() {
    CurrentMap()->Check();
    onWin();
}

}  // namespace bw
