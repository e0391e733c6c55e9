#pragma once

#include <string_view>

namespace bw {

/// One character of UTF-8 text.
struct Character {
    char32_t code = 0;
    std::string_view bytes;
};

/// Removes the first character of a text that is not empty. A malformed byte reads as a question mark.
inline Character TakeCharacter(std::string_view& rest) {
    const std::string_view text = rest;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    const size_t count = lead < 0x80   ? 1
                         : lead < 0xc2 ? 0
                         : lead < 0xe0 ? 2
                         : lead < 0xf0 ? 3
                         : lead < 0xf5 ? 4
                                       : 0;
    rest.remove_prefix(1);
    if (count == 0 || count > text.size()) return {U'?', "?"};
    char32_t code = count == 1 ? lead : lead & (0x7f >> count);
    for (size_t i = 1; i < count; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return {U'?', "?"};
        code = code << 6 | (byte(i) & 0x3f);
    }
    rest = text.substr(count);
    return {code, text.substr(0, count)};
}

}  // namespace bw
