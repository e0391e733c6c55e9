#pragma once

#include <chrono>

#include "engine/core/time.h"

namespace bw {

/// Keeps the ticks at 60 a second, whatever the display's rate and however long drawing takes.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kPeriod =
        Clock::duration(std::chrono::seconds(1)) / Time::kTicksPerSecond;
    /// Further behind than this, the lost time is written off: better a slow moment than a leap.
    static constexpr int kMostTicksPerFrame = 5;

    explicit FramePacer(Clock::time_point now) : next_(now) {}

    /// How many ticks to run before the next picture.
    int TakeDueTicks(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = 1 + (now - next_) / kPeriod;
        if (due > kMostTicksPerFrame) {
            next_ = now + kPeriod;
            return kMostTicksPerFrame;
        }
        next_ += due * kPeriod;
        return static_cast<int>(due);
    }

    Clock::time_point NextTick() const { return next_; }

private:
    Clock::time_point next_;
};

}  // namespace bw
