#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// What an SVG document uses that the rasteriser would drop without a word, such as `<clipPath>` or `<text>`:
/// one "line: sentence" for each kind, at its first use. Empty when the picture will look as it was drawn.
std::vector<std::string> UnsupportedSvgFeatures(std::string_view svg);

}  // namespace bw
