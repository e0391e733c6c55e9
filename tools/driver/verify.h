#pragma once

#include "driver/playtest.h"

namespace bw {

/// Plays a level on fresh saves: left alone, won, and lost, retried and won. Throws a CheckFailure that says
/// which of these went wrong.
void VerifyLevel(Content& content, LevelId level, const PlaytestOptions& options, float pace);

}  // namespace bw
