/*
 * Turns text into numbers and pieces without allocating for the pieces, which are views into the
 * caller's text. The number readers all end in ParseNumber, which reports failure as an empty
 * optional.
 */
#include "engine/core/parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/enum.h"

namespace bw {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // `from_chars` takes a minus but no plus. The plus in "+-5" is left in place so that the text
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out-of-range values fail by the error code, and leftovers as in "12px" by the end pointer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// With a comma as `decimal`, "1.000,5" loses its point and becomes "1000.5". A second decimal
// mark, or a group mark after the fraction has begun, is copied as it is and makes ParseFloat
// refuse the text.
std::optional<float> ParseWrittenFloat(std::string_view text, char decimal) {
    const char group = decimal == ',' ? '.' : ',';
    text = Trimmed(text);
    std::string plain;
    bool inFraction = false;
    for (const char c : text) {
        if (c == decimal && !inFraction) {
            inFraction = true;
            plain += '.';
        } else if (c == group && !inFraction && !plain.empty() && IsDigit(plain.back())) {
            continue;  // A digit group's mark.
        } else {
            plain += c;
        }
    }
    return ParseFloat(plain);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> pieces = Split(text, ',');
    for (std::string_view& piece : pieces) piece = Trimmed(piece);
    // Lets a list end in a comma, and turns empty text into no pieces. Split returns at least one
    // piece, so `back` is valid.
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

}  // namespace bw
