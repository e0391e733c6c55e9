#pragma once

#include <optional>

#include "driver/script.h"

namespace bw {

enum class Outcome { Win, Lose };

/// The `proof` of a level file: recorded ways to win and to lose it.
struct Proof {
    /// Throws a ContentError when the level has no win proof or a malformed one.
    static Proof Of(Content& content, LevelId level);

    Script win;
    std::optional<Script> lose;
    /// Timing is the puzzle: the pace is the level's own, and the moves begin at once.
    bool timed = false;
    /// What happens to a player who does nothing, where that is meant to end the level.
    std::optional<Outcome> idle;
};

/// Notices the results that the game gives from now on.
class ResultWatch {
public:
    ResultWatch();
    /// The first of them.
    std::optional<Outcome> First() const;

private:
    int earlier_;
};

/// Lets a level settle, as a player does who looks before moving.
void LookAtLevel(Playtest& playtest);

/// Plays the moves and waits for the result, which it gives; none when there is none in `patience` seconds.
std::optional<Outcome> PlayMoves(Playtest& playtest, const Script& moves, float patience);

/// Plays the current level's proof up to its result. Throws a CheckFailure unless that is the wanted one.
void PlayProof(Playtest& playtest, Outcome wanted);

}  // namespace bw
