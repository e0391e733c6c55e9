#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace bw {

/// How a value travels to a key from the one before.
enum class Ease : uint8_t { Smooth, Linear, Step, In, Out, Back, Bounce, Elastic };

/// From its name in content files, which is in lower case.
std::optional<Ease> ParseEase(std::string_view name);

/// One number over time. Vectors and colours are a curve for each part; pictures and flags are stepped
/// numbers.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Smooth;
        float slope = 0;  ///< Worked out by the curve.
    };

    Curve() = default;
    /// The keys must be in rising order of time. `length` is that of the clip: a curve that fills it and ends
    /// as it began keeps its speed across the seam.
    Curve(std::vector<Key> keys, float length);

    bool IsEmpty() const { return keys_.empty(); }
    /// Holds the first and last values outside the keys; 1 for an empty curve.
    float At(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace bw
