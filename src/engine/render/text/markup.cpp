/*
 * Recognises the tags at the front of rich text and keeps the sizes and colours that they open.
 * TakeTag cuts out a tag and lets Apply judge it; the text is shortened only if Apply accepts.
 * Sizes and colours have separate stacks, so their tags may overlap without being nested.
 */
#include "engine/render/text/markup.h"

#include <charconv>

#include "engine/core/parse.h"

namespace bw {
namespace {

constexpr std::pair<std::string_view, unsigned> kColorNames[] = {
    {"black", 0x000000},  {"white", 0xffffff}, {"grey", 0x808080}, {"red", 0xf0484a},    {"orange", 0xff9430},
    {"yellow", 0xffd43b}, {"green", 0x4cb944}, {"blue", 0x3a8fe8}, {"purple", 0x9b5de5},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit, so the whole colour is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // With eight digits the last two are the alpha: "#ff000080" is red at 128/255, about half.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8).WithAlpha((value & 255) / 255.f);
}

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing open is still accepted, so it vanishes from the text instead of
    // being shown.
    if (!stack.empty()) stack.pop_back();
    return true;
}

}  // namespace

std::optional<Markup::Tag> Markup::TakeTag(std::string_view& text) {
    const size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inside = text.substr(1, close - 1);
    const size_t equals = inside.find('=');
    std::string_view value = equals == std::string_view::npos ? "" : Trimmed(inside.substr(equals + 1));
    if (value.size() > 1 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);

    Tag tag{text.substr(0, close + 1)};
    // Nothing has been removed yet, so the caller can go on to read the '<' as an ordinary
    // character.
    if (!Apply(Trimmed(inside.substr(0, equals)), value, tag)) return std::nullopt;
    text.remove_prefix(tag.source.size());
    return tag;
}

bool Markup::Apply(std::string_view name, std::string_view value, Tag& tag) {
    if (name == "/size") return Pop(scales_);
    if (name == "/color") return Pop(colors_);
    if (name == "color") return Push(colors_, ParseColor(value));
    // Only the number is parsed here; whether such a picture exists is for the caller to check.
    if (name == "sprite") return (tag.sprite = ParseInt(value)).has_value();
    if (name != "size") return false;
    const bool percent = value.ends_with('%');
    const std::optional<float> size = ParseFloat(value.substr(0, value.size() - percent));
    if (!size || *size <= 0) return false;
    // Relative to the base font size, not to an enclosing tag: with a font size of 40, both "60"
    // and "150%" push 1.5, at any depth.
    scales_.push_back(*size / (percent ? 100 : fontSize_));
    return true;
}

std::optional<Color> Markup::CurrentColor() const {
    return colors_.empty() ? std::nullopt : std::optional(colors_.back());
}

}  // namespace bw
