/*
 * Builds a typed answer key by key on a display and reads it back as a number.
 */
#include "iqkit/input/keypad.h"

#include <algorithm>

#include "engine/core/parse.h"

namespace bw {

void TypeKey(TextDrawable& display, std::string_view key,
             std::initializer_list<std::string_view> placeholders) {
    // The whole text must match: "Enter" and key "7" give "7", then "3" gives "73".
    if (std::ranges::find(placeholders, display.text) != placeholders.end()) {
        display.text.clear();
        display.color.a = 1;
    }
    display.text += key;
}

std::optional<int> TypedNumber(std::string_view text) {
    return ParseInt(Trimmed(text));
}

}  // namespace bw
