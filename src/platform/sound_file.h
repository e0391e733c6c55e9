#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw::platform {

/// A sound as the mixer plays it: 16-bit samples at 44.1 kHz, left and right interleaved.
struct DecodedSound {
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / 2; }
};

/// Decodes a whole Ogg Vorbis file; a mono file plays on both sides. False, with the reason in `problem`, for
/// a file that is missing, damaged or of another rate.
bool DecodeSoundFile(const std::string& path, DecodedSound& sound, std::string& problem);

}  // namespace bw::platform
