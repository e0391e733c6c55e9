#pragma once

#include "iqkit/host/level_host.h"

namespace bw {

/// The host of most teasers that need no rule of their own: items tell it of a right or a wrong choice.
class N12 : public LevelHost {
public:
    float timeWaitEndAdditional = 0;  ///< Seconds more for the win's animation.
    bool canLose = false;             ///< Whether a wrong choice costs anything.

    N12() : LevelHost({.loseEndsGame = false, .loseWait = 0.1f, .wrongMark = true}) {}
    static void Describe(Schema<N12>& s);
    void Lose() override;

private:
    void OnWin() override { protocol.winWait = timeWaitEndAdditional + 0.1f; }
};

/// A host that opens at once, and always lets a wrong choice cost.
class Dae : public LevelHost {
public:
    Dae() : LevelHost({.startWait = 0, .loseEndsGame = false, .loseWait = 0.3f}) {}
};

}  // namespace bw
