#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace bw {

class Typeface;

/// The game's typefaces, by the script that each is for; Latin also has Vietnamese and Cyrillic. A character
/// that the preferred one lacks comes from the first in this order that has it.
BW_ENUM(Font, Latin, Japanese, Devanagari, Korean);
BW_ENUM(TextAlign, Left, Centre, Right);
BW_ENUM(VerticalAlign, Top, Middle, Bottom);

/// All that decides where the letters go. Lengths are in the units of the box.
struct TextStyle {
    Font font = Font::Latin;
    float fontSize = 48;    ///< The em.
    float minFontSize = 0;  ///< Above 0, text that does not fit shrinks, down to this.
    float lineSpacing = 1;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Obeys `<size=60>`, `<size=150%>`, `<color=#rrggbb>`, `<color=red>`, their closing tags and
    /// `<sprite=N>`.
    bool richText = true;
    List<Sprite> sprites;  ///< What `<sprite=N>` shows.

    bool operator==(const TextStyle&) const = default;
};

/// How laid-out text is painted. Lengths are shares of the font size.
struct TextLook {
    Color color = kWhite;  ///< Its alpha fades everything else too.
    float outline = 0;
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< The offset; none when zero.
    Color shadowColor = kBlack;
};

/// Text broken into lines and placed. The box's top left corner is the origin, so y runs negative.
struct TextLayout {
    /// A word or part of one in a single typeface, size and colour; or an inline picture.
    struct Piece {
        std::string text;
        const Typeface* face = nullptr;
        Sprite sprite;
        Vec2 origin;  ///< The left end of its baseline.
        float width = 0;
        float fontSize = 0;
        std::optional<Color> color;
    };

    std::vector<Piece> pieces;
    Vec2 size;           ///< Of the lines together.
    float fontSize = 0;  ///< After shrinking.
    int lineCount = 0;
    Vec2 end;             ///< On the baseline after the last character, blanks included: where a caret goes.
    bool fits = true;     ///< False when it overflows the box, or a word had to be cut in two.
    std::string missing;  ///< The characters that no typeface has, and `<sprite>` tags without a picture.
};

/// Lays out UTF-8 text with the current world's fonts; needs no graphics. Lines break at blanks, after
/// hyphens and between Japanese words, and inside a Japanese word only when it is longer than a line. A side
/// of the box that is 0 sets no limit: the text is aligned about that line.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// The characters of the text that no typeface has, each once.
std::string MissingGlyphs(std::string_view text);

}  // namespace bw
