/*
 * Shapes raw samples in place: a filter run one sample at a time, an echo, a cut to length and a
 * final gain. Trim can raise peaks by folding a loop's tail or remove loud parts, so a level set
 * by SetLoudness holds only if that runs after it.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw::sound {
namespace {

constexpr float kPeakCeiling = 0.6f;  // Leaves room for the sounds that play along.
constexpr double kLoudnessWindow = 0.1;
constexpr size_t kFadeDivisor = 6;  // The share of a sound over which it fades out.

}  // namespace

Filter::Outputs Filter::Step(float input, float hz, float q) {
    // The cap at 0.45 of the sample rate keeps the tangent finite, as it blows up at 0.5.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(hz / kSampleRate, 0.45f));
    const float high = (input - (1 / q + g) * band_ - low_) / (1 + g * (g + 1 / q));
    const float band = band_ + g * high;
    const float low = low_ + g * band;
    band_ = band + g * high;
    low_ = low + g * band;
    return {low, band / q, high};
}

void AddRoom(Samples& samples, float amount) {
    constexpr float kFeedback = 0.74f;
    constexpr float kDamping = 0.4f;
    Samples echo(samples.size());
    for (const size_t delay : {1117, 1279, 1423, 1559}) {
        Samples line(delay);
        float dulled = 0;
        // Echoes past the last sample are lost, so a tail needs silence at the end of the input.
        for (size_t i = 0; i < samples.size(); ++i) {
            float& slot = line[i % delay];
            echo[i] += slot / 4;
            dulled = std::lerp(slot, dulled, kDamping);
            slot = samples[i] + dulled * kFeedback;
        }
    }
    // All-pass stages smear the separate echoes into a wash.
    for (const size_t delay : {557, 337}) {
        Samples line(delay);
        for (size_t i = 0; i < echo.size(); ++i) {
            float& slot = line[i % delay];
            const float fed = echo[i] + slot / 2;
            echo[i] = slot - fed / 2;
            slot = fed;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += echo[i] * amount;
}

void Trim(Wave& wave, size_t frames, bool loop) {
    for (Samples& samples : wave) {
        // Must precede the resize, which drops the tail: with 100 frames, sample 250 lands on 50.
        for (size_t i = frames; loop && i < samples.size(); ++i) samples[i % frames] += samples[i];
        samples.resize(frames);
        const size_t fade = loop ? 0 : frames / kFadeDivisor;
        for (size_t i = 0; i < fade; ++i) samples[frames - 1 - i] *= static_cast<float>(i) / fade;
    }
}

bool SetLoudness(Wave& wave, float decibels) {
    const size_t window = FramesIn(kLoudnessWindow);
    double loudest = 0;
    float peak = 0;
    for (const Samples& samples : wave) {
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // Drops the sample leaving the window, so the sum slides without being recomputed.
            if (i >= window) energy -= samples[i - window] * samples[i - window];
            loudest = std::max(loudest, energy);
            peak = std::max(peak, std::abs(samples[i]));
        }
    }
    if (peak == 0) return false;
    const float level = static_cast<float>(std::sqrt(loudest / window));
    // At -20 dB the target is 0.1; level 0.05 asks for gain 2, but peak 0.5 allows only 1.2.
    const float gain = std::min(std::pow(10.f, decibels / 20) / level, kPeakCeiling / peak);
    for (Samples& samples : wave) {
        for (float& sample : samples) sample *= gain;
    }
    return true;
}

}  // namespace bw::sound
