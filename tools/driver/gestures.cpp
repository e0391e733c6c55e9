/*
 * Turns gestures into finger events spread over game ticks. Each gesture lands its fingers, moves
 * them through Sweep where they travel, lifts them and lets a few ticks pass, so the next gesture
 * starts on a settled game.
 */
#include "driver/gestures.h"

#include <algorithm>

#include "engine/core/time.h"

namespace bw::Gesture {
namespace {

/// A finger rests for a moment after it lands, before it lifts, and before the next one comes.
constexpr int kRestTicks = 2;

/// Calls `step` with the share of the way, 1 at the last, and ticks after each call.
void Sweep(Playtest& playtest, float seconds, const std::function<void(float)>& step) {
    // At least one tick, so that even a movement of no length in time reaches its end.
    const int ticks = std::max(1, static_cast<int>(std::lround(seconds * Time::kTicksPerSecond)));
    for (int tick = 1; tick <= ticks; ++tick) {
        step(static_cast<float>(tick) / static_cast<float>(ticks));
        playtest.Tick();
    }
}

int Land(Playtest& playtest, Vec2 screen) {
    const int finger = playtest.FreeFinger();
    playtest.Press(finger, screen);
    return finger;
}

}  // namespace

void Tap(Playtest& playtest, Vec2 screen, float seconds) {
    const int finger = Land(playtest, screen);
    playtest.Wait(std::max(seconds, Time::kRealDelta));
    playtest.Lift(finger);
    playtest.Tick(kRestTicks);
}

void Glide(Playtest& playtest, int finger, Target to, float seconds) {
    const Vec2 from = playtest.FingerPoint(finger);
    // The start is fixed, but the target's spot is asked for at each tick, which is how a moving
    // target is followed.
    Sweep(playtest, seconds, [&](float share) { playtest.Move(finger, Lerp(from, to.Spot(), share)); });
}

void Drag(Playtest& playtest, const std::vector<Target>& path, float seconds) {
    const int finger = Land(playtest, path.front().Grip());
    playtest.Tick(kRestTicks);
    for (size_t leg = 1; leg < path.size(); ++leg) {
        // Each leg gets the same time whatever its length: three targets in 0.5 seconds make two
        // legs of 0.25.
        Glide(playtest, finger, path[leg], seconds / static_cast<float>(path.size() - 1));
    }
    playtest.Tick(kRestTicks);
    playtest.Lift(finger);
    playtest.Tick(kRestTicks);
}

void TwoFingers(Playtest& playtest, Vec2 centre, Vec2 offset, float degrees, float growth, float seconds) {
    const int first = Land(playtest, centre - offset);
    const int second = Land(playtest, centre + offset);
    playtest.Tick(kRestTicks);
    Sweep(playtest, seconds, [&](float share) {
        // Worked out from the original offset each time, so errors do not add up. With a growth of
        // 2 the offset is 1.5 times as long halfway.
        const Vec2 now = Rotated(offset, degrees * share) * Lerp(1.f, growth, share);
        playtest.Move(first, centre - now);
        playtest.Move(second, centre + now);
    });
    playtest.Tick(kRestTicks);
    playtest.Lift(first);
    playtest.Lift(second);
    playtest.Tick(kRestTicks);
}

}  // namespace bw::Gesture
