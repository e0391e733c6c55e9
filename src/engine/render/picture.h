#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bw {

/// Pixels in memory: red, green, blue and alpha bytes, not premultiplied, the top row first.
struct Picture {
    Picture() = default;
    Picture(int width, int height, Color fill = kClear);

    /// From the top left. Outside the picture reads are clear and writes are dropped.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Copies another picture in, with its top left corner there.
    void Paste(const Picture& other, int left, int top);

    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace bw
