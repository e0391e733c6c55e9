#pragma once

#include <optional>
#include <string_view>

#include "engine/render/picture.h"

// Pictures that come from outside the game.

namespace bw {

/// By its first bytes: a PNG or a JPEG of at most 2048 pixels each way. A small file can claim any size.
bool IsAcceptablePicture(std::string_view bytes);
/// Nothing for a file that is not acceptable or is damaged.
std::optional<Picture> DecodePicture(std::string_view bytes);

}  // namespace bw
