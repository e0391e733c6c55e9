#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"

namespace bw {

/// Reads ahead, a slice at a time, what level set-ups would otherwise parse on their first frame: every rig
/// and the text of every prefab. Meant for the frames of a loading screen; what it has not reached by the
/// time that is over is simply read on first use, as it always can be.
class ContentWarmUp {
public:
    explicit ContentWarmUp(Content& content);

    /// Reads files until about that many seconds have passed. False once everything is read.
    bool Step(double seconds);

private:
    Content& content_;
    std::vector<std::string> rigs_;
    std::vector<std::string> prefabs_;
    size_t next_ = 0;
};

}  // namespace bw
