#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bw {

/// The text without the white space at its ends.
std::string_view Trimmed(std::string_view text);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// These take the whole text or nothing, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
/// Refuses NaN and the infinities.
std::optional<float> ParseFloat(std::string_view text);
/// A number as people write it where `decimal` ('.' or ',') marks the fraction: the other of the two marks
/// may group the digits before it ("1.000,5" with a comma). Blanks at the ends are allowed.
std::optional<float> ParseWrittenFloat(std::string_view text, char decimal);

}  // namespace bw
