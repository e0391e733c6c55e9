#pragma once

#include <string>
#include <vector>

namespace bw::sound {

inline constexpr int kSampleRate = 44100;

/// One channel; 1 is full scale.
using Samples = std::vector<float>;
/// One or two channels of equal length.
using Wave = std::vector<Samples>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// A two-pole resonant filter whose frequency may move from sample to sample.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    /// `q` is the sharpness of the resonance; 0.7 has none.
    Outputs Step(float input, float hz, float q = 0.7f);

private:
    float band_ = 0;
    float low_ = 0;
};

/// Mixes in the echo of a small room; `amount` is 0 to 1.
void AddRoom(Samples& samples, float amount);

/// Cuts to length. What rings on past the end of a loop is folded onto its start, which leaves no seam; any
/// other sound fades out.
void Trim(Wave& wave, size_t frames, bool loop);

/// Scales the loudest tenth of a second to that many dB below full scale, or less if a peak would get too
/// near it. False for silence.
bool SetLoudness(Wave& wave, float decibels);

}  // namespace bw::sound
