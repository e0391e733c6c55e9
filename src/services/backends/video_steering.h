#pragma once

#include "engine/core/enum.h"
#include "engine/scene/system.h"

namespace bw {

/// How the built-in rewarded videos end when nobody touches them.
BW_ENUM(VideoEnding, reward, close, fail);

/// Lets a script or a test stand in for an impatient player or a broken video.
struct VideoSteering final : System {
    VideoEnding ending = VideoEnding::reward;
};

}  // namespace bw
