#pragma once

#include <vector>

#include "engine/render/text_layout.h"

namespace bw {

/// Follows the tags of rich text. What is not a well-formed tag of a known kind stays ordinary text.
class Markup {
public:
    explicit Markup(float fontSize) : fontSize_(fontSize) {}

    struct Tag {
        std::string_view source;
        std::optional<int> sprite;
    };
    /// If the text starts with a tag, removes it and takes its effect.
    std::optional<Tag> TakeTag(std::string_view& text);

    /// As a multiple of the font size, so that tagged text shrinks with the rest.
    float Scale() const { return scales_.empty() ? 1 : scales_.back(); }
    std::optional<Color> CurrentColor() const;

private:
    bool Apply(std::string_view name, std::string_view value, Tag& tag);

    float fontSize_;
    std::vector<float> scales_;
    std::vector<Color> colors_;
};

}  // namespace bw
