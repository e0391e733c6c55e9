/*
 * Decodes a Vorbis file in blocks of float samples and appends each frame to the caller's sound as
 * a left and right pair of 16-bit samples. Once the file is open, `ov_clear` must run on each way
 * out, as it also closes the file.
 */
#include "platform/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace bw::platform {
namespace {

constexpr long kSampleRate = 44100;
constexpr int kBlock = 4096;

int16_t ToSample(float value) {
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * INT16_MAX));
}

}  // namespace

bool DecodeSoundFile(const std::string& path, DecodedSound& sound, std::string& problem) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        problem = "cannot read " + path + " as Ogg Vorbis";
        return false;
    }
    const vorbis_info& info = *ov_info(&file, -1);
    const int channels = info.channels;
    if (info.rate != kSampleRate || channels < 1 || channels > 2) {
        ov_clear(&file);
        problem = path + " is not 44.1 kHz mono or stereo";
        return false;
    }
    sound.samples.clear();
    if (const ogg_int64_t total = ov_pcm_total(&file, -1); total > 0) sound.samples.reserve(total * 2);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&file, &pcm, kBlock, &section);
        if (count < 0) {
            ov_clear(&file);
            problem = path + " is damaged";
            return false;
        }
        if (count == 0) break;
        // Mono has index 0 for both sides, stereo has 1 for the right.
        const float* right = pcm[channels - 1];
        for (long i = 0; i < count; ++i) {
            sound.samples.push_back(ToSample(pcm[0][i]));
            sound.samples.push_back(ToSample(right[i]));
        }
    }
    ov_clear(&file);
    return true;
}

}  // namespace bw::platform
