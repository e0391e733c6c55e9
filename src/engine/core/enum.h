#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration numbered from 0 whose names content files can use: `BW_ENUM(Side, Left, Right);`
#define BW_ENUM(Name, ...)                                         \
    enum class Name { __VA_ARGS__ };                               \
    [[maybe_unused]] constexpr std::string_view EnumSource(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(EnumSource(Name{}).find('=') == std::string_view::npos, "values are numbered in order")

namespace bw {

template <class E>
concept NamedEnum = requires(E value) {
    EnumSource(value);
};

/// Splits "A, B, C" at its commas and trims each piece.
std::vector<std::string_view> SplitCommas(std::string_view text);

template <NamedEnum E>
const std::vector<std::string_view>& EnumNames() {
    static const std::vector<std::string_view> names = SplitCommas(EnumSource(E{}));
    return names;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return std::string(EnumNames<E>().at(static_cast<size_t>(value)));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace bw
