#pragma once

#include "driver/playtest.h"

namespace bw {

/// Wakes every sleeping body of a pin-pull room, and throws a CheckFailure if one of them then falls: it was
/// left hanging when its support went. This disturbs the level, so it comes last.
void RequireNothingHangs(Playtest& playtest);

/// Plays a level on fresh saves: left alone, won, and lost, retried and won. Throws a CheckFailure that says
/// which of these went wrong. With a `pictureFolder`, a failing run also leaves a picture of its last moment
/// there.
void VerifyLevel(Content& content, LevelId level, const PlaytestOptions& options, float pace,
                 const std::string& pictureFolder = {});

}  // namespace bw
