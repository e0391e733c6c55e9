#include "engine/animation/playhead.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

/// Keeps an event at 0.15 s on the ninth tick, however the sum of nine ticks was rounded.
constexpr float kSlack = 1e-4f;

}  // namespace

bool Playhead::Step::Passes(float time) const {
    const auto covers = [this](float t) { return t > from && t <= to; };
    return covers(time) || (loop && ended && covers(time + length));
}

Playhead::Playhead(float length, bool loop, float from)
    : length_(length), time_(loop ? std::fmod(from, length) : std::min(from, length)), loop_(loop) {}

Playhead::Step Playhead::Advance(float seconds) {
    if (finished_ || seconds <= 0) return {};
    Step step{time_ + (begun_ ? kSlack : -kSlack), time_ + seconds + kSlack, length_, loop_};
    begun_ = true;
    time_ += seconds;
    step.ended = step.to >= length_;
    if (step.ended) {
        finished_ = !loop_;
        time_ = loop_ ? std::fmod(std::max(time_ - length_, 0.f), length_) : length_;
    }
    return step;
}

}  // namespace bw
