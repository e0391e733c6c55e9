#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/content/node.h"

namespace bw::sound {

/// A map's number; `fallback` when it has none of that name.
inline float NumberOr(const Node& map, std::string_view name, float fallback) {
    const Node* found = map.Find(name);
    return found ? found->AsFloat() : fallback;
}

/// What `table` pairs with `name`; fails at `where` when there is no such entry.
template <class Value, size_t N>
const Value& Choose(const std::pair<std::string_view, Value> (&table)[N], std::string_view name,
                    const Node& where) {
    std::string known;
    for (const auto& [key, value] : table) {
        if (key == name) return value;
        known.append(" ").append(key);
    }
    where.Fail("'" + std::string(name) + "' is none of:" + known);
}

/// Takes a note's letter and its "#" or "b" off the front of the text, and gives its semitones above C.
inline std::optional<int> TakePitchClass(std::string_view& text) {
    const size_t pitch = text.empty() ? text.npos : std::string_view("C_D_EF_G_A_B").find(text[0]);
    if (pitch == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(pitch) + accidental;
}

/// The MIDI key of a note such as "F#4".
inline std::optional<int> ParseNote(std::string_view text) {
    const std::optional<int> pitch = TakePitchClass(text);
    if (!pitch || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
    return *pitch + 12 * (text[0] - '0' + 1);
}

}  // namespace bw::sound
