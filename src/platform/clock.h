#pragma once

#include <cstdint>

namespace bw::platform {

/// The wall clock: the date and time that the player sees, which may jump in either direction.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since the start of 1970.
    virtual int64_t UtcMilliseconds() const = 0;
    /// The same, as shown in the player's time zone.
    virtual int64_t LocalMilliseconds() const = 0;
    /// Told once a tick how long it was, for a clock that does not run by itself.
    virtual void Pass(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    int64_t UtcMilliseconds() const override;
    int64_t LocalMilliseconds() const override;
};

/// Starts on 7 March 2026 at 14:05:09 and moves with the ticks. Its time zone is UTC.
class SimulatedClock final : public Clock {
public:
    int64_t UtcMilliseconds() const override;
    int64_t LocalMilliseconds() const override { return UtcMilliseconds(); }
    /// Also serves for jumps, which may be negative.
    void Pass(double seconds) override { passed_ += seconds; }
    void Set(int64_t milliseconds);

private:
    int64_t start_ = 1'772'892'309'000;
    double passed_ = 0;
};

}  // namespace bw::platform
