#pragma once

#include <optional>
#include <string_view>

namespace bw::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// Reads "540x960". Empty for anything else, and for a size that no window could have.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

/// The area that the game fills.
class Display {
public:
    virtual ~Display() = default;

    /// In real pixels, at least 1 by 1. It changes when a window is resized.
    virtual PixelSize Size() const = 0;
};

/// A size with nothing to draw on.
class SimulatedDisplay final : public Display {
public:
    PixelSize Size() const override { return size; }

    PixelSize size{540, 960};
};

}  // namespace bw::platform
