#pragma once

#include "frame/game_mode.h"

/// The rules by which the saved progress grows.
namespace bw::Progress {

/// Saves the level as cleared and the next as unlocked, and tells whether it was the first clear, which also
/// raises the mode's unlocked level.
bool RecordClear(int level, GameMode mode);

/// What the first clear of a campaign level adds to the IQ score: a random amount that shrinks with the
/// level.
float DrawIQGain(int level);

/// Where running out of energy sends a player whose saved IQ level is `level`: five back, within its pack.
int RewindTarget(int level);

/// Brings a save from an earlier version up to date. Each step runs once per installation.
void Migrate();
/// Opens the whole campaign, once per installation.
void UnlockForTesting();
/// Reports each of a new player's first ten app starts to analytics.
void CountNewUserStart();

}  // namespace bw::Progress
