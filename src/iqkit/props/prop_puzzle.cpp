#include "iqkit/props/prop_puzzle.h"

#include "frame/flow/level_map.h"

namespace bw {

void PropPuzzle::Describe(Schema<PropPuzzle>& s) {
    s.Optional("onWin", &PropPuzzle::onWin);
    s.Optional("winWait", &PropPuzzle::winWait).Min(0);
}

Sequence PropPuzzle::Celebrate() {
    onWin();
    if (winWait > 0) co_await Seconds(winWait);
    CurrentMap()->Check();
}

}  // namespace bw
