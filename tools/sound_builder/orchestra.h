#pragma once

#include <string>

#include "score.h"
#include "wave.h"

namespace bw::sound {

/// Plays the staves in stereo on the instruments of a General MIDI sound bank. `room` is the reverb, 0 to 1.
Wave Perform(const std::vector<Staff>& staves, const std::string& bankFile, float room, size_t frames);

}  // namespace bw::sound
