#pragma once

#include "engine/gameplay.h"

/// The lives of every mode but IQ. One saved clock marks the start of the running period, and every heart
/// that time gives comes from `Refill`, so any number of countdowns may watch it.
namespace bw::Hearts {

inline constexpr int kRefillMinutes = 30;

/// Gives a heart for each whole period that has passed, up to the maximum, and moves the clock on by as many
/// periods. A clock that lies in the future, or cannot be read, starts again from now.
void Refill();
/// Takes one, if there is one; the first of a full set starts the clock.
void Spend();
/// One from a video, up to the maximum.
void Grant();
bool AreFull();
/// Until the running period ends.
int SecondsToNext();

/// Refills, and with no heart left opens the hearts popup: the test before a level starts from a menu.
bool RequireOne();

}  // namespace bw::Hearts
