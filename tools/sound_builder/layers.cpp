/*
 * Synthesises layers of sound sample by sample and mixes them into the caller's buffer.
 * RenderLayers makes a Layer of each node and renders it anew for each repeat, with its own start,
 * gain and pitch. Inside a Layer, a sum of sines or noise runs through the optional vowel and band
 * filters, then a low-pass, a high-pass and the envelope. One random generator serves all layers
 * in turn, so changing the number or order of draws changes everything that follows.
 */
#include "layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "reading.h"

namespace bw::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHighestPartial = 11000;  // Hz; anything above is only harsh.
constexpr float kRelease = 0.008f;        // Seconds; keeps a held layer from ending in a click.
constexpr float kRumbleCut = 35;          // Hz.

/// One sine of a timbre; `damping` is how much faster than the whole it dies away.
struct Partial {
    // `ratio` multiplies the layer's frequency. A timbre lists its partials by rising ratio,
    // because Tone stops at the first one that is too high.
    float ratio, gain, damping = 0;
};
using Timbre = std::vector<Partial>;

// Takes every `stride`-th harmonic up to `count`, with a gain of n to the power of -rolloff:
// Harmonics(9, 2, 2) gives 1, 3, 5, 7 and 9 with gains 1, 1/9, 1/25, 1/49 and 1/81.
Timbre Harmonics(int count, int stride, float rolloff) {
    Timbre timbre;
    for (float n = 1; n <= count; n += stride) timbre.push_back({n, std::pow(n, -rolloff)});
    return timbre;
}

// An empty timbre means noise: Layer then reads no `hz` and draws random values instead.
const std::pair<std::string_view, Timbre> kWaves[] = {
    {"noise", {}},
    {"sine", {{1, 1}}},
    {"triangle", Harmonics(9, 2, 2)},
    {"square", Harmonics(15, 2, 1)},
    {"saw", Harmonics(28, 1, 1)},
    {"string", {{1, 1}, {2, 0.6f, 3}, {3, 0.45f, 5}, {4, 0.3f, 8}, {5, 0.2f, 11}}},
    {"bell", {{1, 1}, {2, 0.35f, 3}, {3, 0.15f, 5}, {4.2f, 0.1f, 9}}},
    {"wood", {{1, 1}, {2.57f, 0.45f, 5}, {4.1f, 0.25f, 10}}},
    {"metal", {{1, 1}, {1.51f, 0.6f, 1}, {2.32f, 0.5f, 3}, {2.76f, 0.4f, 4}, {4.07f, 0.25f, 7}}},
};

/// The two resonances of the mouth, in Hz.
const std::pair<std::string_view, std::pair<float, float>> kVowels[] = {
    {"a", {850, 1300}}, {"e", {550, 2000}}, {"i", {350, 2500}}, {"o", {500, 900}}, {"u", {350, 750}}};

/// A frequency that slides through evenly spaced points over a layer's length.
struct Glide {
    std::vector<float> points;

    Glide() = default;
    // Takes one point or a list, each a note or a number of Hz. Notes are tuned from key 69 at 440
    // Hz, so "A5", key 81, gives 880. A null node leaves the glide empty, which reads as false.
    explicit Glide(const Node* node) {
        if (!node) return;
        for (const Node& point : node->IsList() ? node->items : std::vector{*node}) {
            const std::optional<int> key = ParseNote(point.AsText());
            points.push_back(key ? 440 * std::exp2((*key - 69) / 12.f) : point.AsFloat());
            // At divides by a point and raises the quotient to a power, so zero or less cannot be
            // allowed.
            if (points.back() <= 0) point.Fail("a frequency must be above 0");
        }
    }

    explicit operator bool() const { return !points.empty(); }
    // Moves by equal ratios, which the ear hears as an even slide: from 200 to 800 Hz it passes
    // 400 halfway. A single point is returned as it is. The glide must not be empty, so test it
    // first.
    float At(float progress) const {
        const float place = progress * (points.size() - 1);
        const size_t index = static_cast<size_t>(place);
        if (index + 1 >= points.size()) return points.back();
        return points[index] * std::pow(points[index + 1] / points[index], place - index);
    }
};

/// A periodic sway, written `[times a second, depth]`.
struct Sway {
    float rate = 0, depth = 0;

    // Without a node the depth stays 0, which leaves both pitch and loudness unchanged in Render.
    explicit Sway(const Node* node) {
        if (!node) return;
        if (node->AsList().size() != 2) node->Fail("expected [rate, depth]");
        rate = node->items[0].AsFloat();
        depth = node->items[1].AsFloat();
    }
    float At(float time) const { return depth * static_cast<float>(std::sin(kTurn * rate * time)); }
};

/// In [-1, 1]. The standard distributions differ between libraries; the generator does not.
float Jitter(std::mt19937& random) {
    return static_cast<float>(random()) / static_cast<float>(random.max()) * 2 - 1;
}

class Layer {
public:
    explicit Layer(const Node& node)
        : timbre_(Choose(kWaves, node.At("wave").AsText(), node)),
          hz_(timbre_.empty() ? nullptr : &node.At("hz")),
          low_(node.Find("low")),
          band_(node.Find("band")),
          vibrato_(node.Find("vibrato")),
          tremolo_(node.Find("tremolo")),
          length_(node.At("for").AsFloat()),
          attack_(std::max(NumberOr(node, "attack", 0.003f), 0.0005f)),
          decay_(NumberOr(node, "decay", 3)),
          q_(NumberOr(node, "q", 1.5f)) {
        // Envelope divides by the difference. As attack_ is at least 0.0005, this also keeps
        // length_ above 0 for the division in Render.
        if (length_ <= attack_) node.Fail("a layer must last longer than its attack");
        const Node* vowels = node.Find("vowels");
        // Each letter adds one point to both glides: "ai" slides the throat from 850 to 350 Hz and
        // the mouth from 1300 to 2500.
        for (const char& letter : vowels ? std::string_view(vowels->AsText()) : std::string_view()) {
            const auto [first, second] = Choose(kVowels, {&letter, 1}, *vowels);
            throat_.points.push_back(first);
            mouth_.points.push_back(second);
        }
    }

    /// One sounding, scaled to a peak of 1 so that the layers' gains compare whatever their filters take.
    Samples Render(float semitones, std::mt19937& random) const {
        const float transpose = std::exp2(semitones / 12);
        Samples samples(FramesIn(length_));
        Filter low, band, throat, mouth, rumble;
        double phase = 0;
        // Starts just above 0 so that a silent layer is not divided by zero.
        float peak = 1e-6f;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            const float progress = time / length_;
            float value = hz_ ? 0 : Jitter(random);
            if (hz_) {
                const float hz = hz_.At(progress) * transpose * std::exp2(vibrato_.At(time) / 12);
                // Adding up the phase keeps the wave unbroken while the frequency slides. It is
                // not wrapped at a full turn, because partials with ratios such as 2.57 would jump
                // there.
                phase += kTurn * hz / kSampleRate;
                value = Tone(phase, hz, progress);
            }
            // The vowel's resonances are not transposed, unlike `band` and `low`, so a vowel keeps
            // its colour at any pitch.
            if (throat_) {
                constexpr float kFormantQ = 4;
                value = throat.Step(value, throat_.At(progress), kFormantQ).band +
                        mouth.Step(value, mouth_.At(progress), kFormantQ).band * 0.6f + value * 0.05f;
            }
            if (band_) value = band.Step(value, band_.At(progress) * transpose, q_).band;
            value = low.Step(value, low_ ? low_.At(progress) * transpose : kHighestPartial).low;
            samples[i] = rumble.Step(value, kRumbleCut).high * Envelope(time);
            peak = std::max(peak, std::abs(samples[i]));
        }
        for (float& sample : samples) sample /= peak;
        return samples;
    }

private:
    float Tone(double phase, float hz, float progress) const {
        float sum = 0;
        for (const auto [ratio, gain, damping] : timbre_) {
            if (hz * ratio > kHighestPartial) break;
            // A damping of 3 brings a partial down to about 0.05 of its gain by the end of the
            // layer, on top of the envelope.
            sum += gain * std::exp(-damping * progress) * static_cast<float>(std::sin(phase * ratio));
        }
        return sum;
    }

    // Rises in a straight line during the attack, then falls as a power of the time left: with a
    // decay of 3, half the remaining time leaves 0.125. A decay of 0 holds the level until the
    // release brings it to zero.
    float Envelope(float time) const {
        const float left = std::max(length_ - time, 0.f);
        const float shape = time < attack_ ? time / attack_ : std::pow(left / (length_ - attack_), decay_);
        return shape * std::min(left / kRelease, 1.f) * (1 + tremolo_.At(time));
    }

    // Refers into kWaves, which lasts as long as the program. Declared before hz_, whose
    // initialiser reads it.
    const Timbre& timbre_;
    Glide hz_, low_, band_, throat_, mouth_;
    Sway vibrato_, tremolo_;
    float length_, attack_, decay_, q_;
};

}  // namespace

void RenderLayers(const Node& layers, float semitones, unsigned seed, Samples& samples) {
    std::mt19937 random(seed);
    for (const Node& node : layers.AsList()) {
        node.AllowOnly({"wave", "hz", "at", "for", "gain", "attack", "decay", "low", "band", "q", "vowels",
                        "vibrato", "tremolo", "times", "every", "step", "fade", "scatter", "detune"});
        const Layer layer(node);
        const int times = static_cast<int>(NumberOr(node, "times", 1));
        const float every = NumberOr(node, "every", 0);
        for (int n = 0; n < times; ++n) {
            // Drawn even when there is no scatter, as is the detune below, so that adding either
            // leaves the later random values the same.
            const float slip = std::abs(Jitter(random)) * NumberOr(node, "scatter", 0);
            // Scatter delays a repeat by a share of `every`: at 1, every 0.5, the repeat n = 2
            // with a slip of 0.1 starts at 2.05 seconds. A start before 0 is moved to 0.
            const size_t start = FramesIn(std::max(NumberOr(node, "at", 0) + (n + slip) * every, 0.f));
            const float gain = NumberOr(node, "gain", 1) * std::pow(NumberOr(node, "fade", 1), n);
            const float detune = Jitter(random) * NumberOr(node, "detune", 0);
            const Samples once = layer.Render(semitones + n * NumberOr(node, "step", 0) + detune, random);
            // Whatever reaches past the end of the buffer is dropped, even a whole repeat.
            for (size_t i = 0; i < once.size() && start + i < samples.size(); ++i)
                samples[start + i] += once[i] * gain;
        }
    }
}

}  // namespace bw::sound
