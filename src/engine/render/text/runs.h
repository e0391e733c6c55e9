#pragma once

#include <vector>

#include "engine/render/text_layout.h"

namespace bw {

/// An inline picture is this many ems high, and centred as high above the baseline as a capital is.
inline constexpr float kInlineSpriteHeight = 1.1f;
inline constexpr float kCapitalMiddle = 0.35f;

/// The longest stretch of text that has one typeface, size and colour and no place for a line break.
struct Run {
    enum class Kind { Word, Blank, NewLine };

    Kind kind = Kind::Word;
    std::string text;
    const Typeface* face = nullptr;
    Sprite sprite;
    std::optional<Color> color;
    float scale = 1;  ///< Its font size as a multiple of the text's.
    float width = 0;  ///< In the text's ems.
    bool canStartLine = false;
    /// A line had better start here: where a word begins, in Japanese too. Implies `canStartLine`.
    bool startsPhrase = false;

    void Measure();
};

/// Adds what cannot be shown to `missing`.
std::vector<Run> SplitIntoRuns(std::string_view text, const TextStyle& style, std::string& missing);

/// A word as single letters, each with its marks: the last resort for one that is wider than the box.
std::vector<Run> SplitIntoLetters(const Run& word);

}  // namespace bw
