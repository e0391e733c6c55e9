/*
 * Derives floats, ints and points in the unit disc from one 64-bit state, which each draw
 * advances, so the order of calls decides the results.
 */
#include "engine/core/random.h"

namespace bw {

// SplitMix64: every seed, however small, starts a well-mixed stream.
uint64_t RandomStream::Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and cannot round
    // up to 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracted in 64 bits, since high - low may exceed an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1) return point;
    }
}

}  // namespace bw
