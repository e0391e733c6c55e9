/*
 * Works out one number at any time from a list of keys. The constructor finds the slopes once, and
 * At looks up the two keys around a time and travels between them by the later key's easing.
 * Slopes count only for Ease::Smooth; the other easings go through Progress, whose result may
 * leave the range 0 to 1.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"

namespace bw {
namespace {

// In the order of Ease, since ParseEase casts the index found here.
constexpr std::array<std::string_view, 8> kEaseNames{"smooth", "linear", "step",   "in",
                                                     "out",    "back",   "bounce", "elastic"};

/// Times are sums of sixtieths, which fall a hair short of the round numbers that keys are written with.
constexpr float kTimeSlack = 1e-4f;

float BackOut(float t) {
    constexpr float kOvershoot = 1.70158f;  // Ten percent.
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

/// A fall and three hops, each half as long as the one before.
float BounceOut(float t) {
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // Of the 2.75 that x covers, the fall takes 1 and the hops 1, 0.5 and 0.25, dipping to 0.75,
    // 0.9375 and about 0.984. The limit on half stops at the third hop.
    for (; x > 2 * half && half > 0.125f; half /= 2) x -= 2 * half;
    return 1 - x * (2 * half - x);
}

float ElasticOut(float t) {
    constexpr float kSwings = 2.5f;
    const float left = 1 - t;
    // The cosine starts at 1 and left ends at 0, which pins the ends to 0 and 1. At t = 0.2 the
    // value is already 1.512.
    return 1 - left * left * left * std::cos(t * kSwings * 2 * kPi);
}

float Progress(Ease ease, float t) {
    switch (ease) {
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Back: return BackOut(t);
        case Ease::Bounce: return BounceOut(t);
        case Ease::Elastic: return ElasticOut(t);
        default: return t;
    }
}

float Gradient(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is small enough that neither neighbouring segment overshoots.
float SlopeBetween(float before, float after) {
    // Gradients of 1 and 3 give 1.5; at a peak, a dip or beside a flat stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

std::optional<Ease> ParseEase(std::string_view name) {
    const auto found = std::find(kEaseNames.begin(), kEaseNames.end(), name);
    if (found == kEaseNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kEaseNames.begin());
}

Curve::Curve(std::vector<Key> keys, float length) : keys_(std::move(keys)) {
    const size_t count = keys_.size();
    if (count < 3) return;
    for (size_t i = 1; i + 1 < count; ++i)
        keys_[i].slope = SlopeBetween(Gradient(keys_[i - 1], keys_[i]), Gradient(keys_[i], keys_[i + 1]));

    Key& first = keys_.front();
    Key& last = keys_.back();
    if (first.time == 0 && last.time + kTimeSlack >= length && first.value == last.value)
        first.slope = last.slope = SlopeBetween(Gradient(keys_[count - 2], last), Gradient(first, keys_[1]));
}

float Curve::At(float time) const {
    if (keys_.empty()) return 1;
    const auto to = std::find_if(keys_.begin(), keys_.end(),
                                 [&](const Key& key) { return key.time > time + kTimeSlack; });
    if (to == keys_.begin()) return to->value;
    const Key& from = *(to - 1);
    if (to == keys_.end()) return from.value;

    const float span = to->time - from.time;
    // The slack counts a key as reached a hair early, so time may still be below from.time; the
    // clamp makes that 0.
    const float t = Clamp01((time - from.time) / span);
    const float change = to->value - from.value;
    if (to->ease != Ease::Smooth) return from.value + change * Progress(to->ease, t);
    const float left = 1 - t;
    // A cubic Hermite segment, which with both slopes 0 is a plain ease in and out. The span turns
    // slopes per second into slopes per t.
    return from.value + change * t * t * (3 - 2 * t) + span * t * left * (from.slope * left - to->slope * t);
}

}  // namespace bw
