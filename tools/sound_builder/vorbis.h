#pragma once

#include <string>

#include "wave.h"

namespace bw::sound {

/// Ogg Vorbis at a quality where nothing audible is lost. The stream is decoded again to check it: where its
/// peak came out louder than full scale, the wave is turned down until it fits, so no player ever hears a
/// clipped sample. Throws when the encoder fails.
std::string EncodeVorbis(const Wave& wave);

/// Every channel of a stream, 1 being full scale. Throws on a stream that is not Vorbis.
Wave DecodeVorbis(const std::string& bytes);

/// The loudest sample, in any channel.
float PeakOf(const Wave& wave);

/// Throws when the file cannot be written.
void WriteFile(const std::string& bytes, const std::string& path);

}  // namespace bw::sound
