/*
 * Reads a window size from text, and gives nothing unless both sides are whole numbers in range.
 */
#include "platform/display.h"

#include <charconv>

namespace bw::platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    // Empty text or an overflowing number passes the check above with `side` still 0, so this
    // range is what refuses it.
    return side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    // Split at the first cross: "540x960x2" leaves "960x2", refused for its tail.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

}  // namespace bw::platform
