#pragma once

#include <string>

namespace bw {

/// Comes due on its first frame and then once a second of game time: the beat of every countdown on screen.
class SecondTicker {
public:
    /// Call once a frame.
    bool IsDue();
    /// Makes the next frame due.
    void Reset() { timer_ = 0; }

private:
    float timer_ = 0;
};

/// A widget's watch on the refill clock.
class HeartCountdown {
public:
    /// Takes the present count as known; the next `Tick` is a beat.
    void Restart();
    /// Call once a frame. On each beat it gives the hearts that are due, and returns true.
    bool Tick();
    /// Whether the count rose between the last two beats, through this widget or another.
    bool HasGained() const { return hasGained_; }

    /// The time to the next heart as "29:58", or the word for a full set.
    static std::string Label();
    /// "00:29:58".
    static std::string LongLabel();

private:
    SecondTicker ticker_;
    int known_ = 0;
    bool hasGained_ = false;
};

}  // namespace bw
