#pragma once

#include "engine/gameplay.h"

namespace bw {

/// A prop that judges its own puzzle, so that its level needs no host.
class PropPuzzle : public Component {
public:
    Event<> onWin;  ///< The level's own flourish. The result screen comes 1.5 s after a win.

    static void Describe(Schema<PropPuzzle>& s);

protected:
    void Solve();
};

}  // namespace bw
