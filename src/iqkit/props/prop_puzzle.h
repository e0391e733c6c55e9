#pragma once

#include "engine/gameplay.h"

namespace bw {

/// A prop that judges its own puzzle, so that its level needs no host.
class PropPuzzle : public Component {
public:
    Event<> onWin;      ///< The level's own flourish.
    float winWait = 0;  ///< Seconds to show it before the result covers the scene.

    static void Describe(Schema<PropPuzzle>& s);

protected:
    void Solve() { StartSequence(Celebrate()); }

private:
    Sequence Celebrate();
};

}  // namespace bw
