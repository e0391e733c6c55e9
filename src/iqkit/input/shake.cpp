/*
 * Detects shakes by comparing each acceleration reading with a running average that slowly absorbs
 * gravity.
 */
#include "iqkit/input/shake.h"

namespace bw {

bool ShakeFilter::Sample() {
    constexpr float kAverageSeconds = 1;
    constexpr float kThreshold = 2;
    const Vec3 acceleration = Input::Acceleration();
    lowPassValue_ += (acceleration - lowPassValue_) * (Time::kRealDelta / kAverageSeconds);
    const Vec3 stray = acceleration - lowPassValue_;
    // Compares squares, which spares a root; a stray of exactly the threshold counts as a shake.
    if (stray.x * stray.x + stray.y * stray.y + stray.z * stray.z < kThreshold * kThreshold) return false;
    Log("Shake event detected at time {}", static_cast<float>(Time::Now()));
    return true;
}

BW_COMPONENT(Shake);

void Shake::MakeInstance() {
    if (!instance) instance = this;
}

void Shake::Update() {
    // While checking is off the average stands still, and `isShaking` keeps its last answer.
    if (isChecking_) isShaking = filter_.Sample();
}

void Shake::Reset() {
    isChecking_ = isShaking = false;
    filter_.Settle();
}

}  // namespace bw
