#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/render/text_drawable.h"

namespace bw {

/// Adds a key's text to a keypad's display. A display that still shows a placeholder is cleared first, and is
/// no longer faded.
void TypeKey(TextDrawable& display, std::string_view key,
             std::initializer_list<std::string_view> placeholders = {"Enter"});

/// A typed answer as a whole number, with blanks round it allowed; none for anything else.
std::optional<int> TypedNumber(std::string_view text);

}  // namespace bw
