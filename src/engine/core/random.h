#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace bw {

/// A random stream that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// In [low, high); `low` when that range is empty.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }
    template <class T>
    const T& Pick(const List<T>& items) {
        return items[Range(0, items.Count())];
    }

    uint64_t State() const { return state_; }

private:
    uint64_t state_;
};

/// The stream of the game's rules: `Random().Range(0, 6)`.
RandomStream& Random();
/// The stream of particles and other decoration, so that looks never change how a level plays.
RandomStream& CosmeticRandom();

}  // namespace bw
