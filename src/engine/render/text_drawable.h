#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_layout.h"

namespace bw {

/// What text in the world and text in the interface have in common, so that translation and checks treat them
/// alike. Set the fields at any time; see TextStyle and TextLook for their meaning.
class TextDrawable : public Drawable {
public:
    std::string text;
    Font font = Font::Latin;
    float fontSize = 48;
    float minFontSize = 0;  ///< How far text that does not fit may shrink; 0: to half the font size.
    bool shrinkToFit = true;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool richText = true;
    List<Sprite> sprites;

    float outline = 0;  ///< A share of the font size; 0.1 is chunky.
    Color outlineColor = Color::Hex(0x3b2a4d);
    Vec2 shadow;  ///< An offset in shares of the font size, such as [0, -0.08].
    Color shadowColor = Color::Hex(0x3b2a4d);

    static void Describe(Schema<TextDrawable>& s);

    /// The room for the text, in the object's space.
    virtual Rect Box() const = 0;

    TextStyle Style() const;
    /// Worked out on demand and kept until a field or the box changes.
    const TextLayout& Layout() const;
    /// How another text, such as a translation, would come out here: see `fits` and `missing`.
    TextLayout LayoutOf(std::string_view other) const { return LayOutText(other, Style(), Box().Size()); }
    bool Fits() const { return Layout().fits; }

    Rect LocalBounds() const override { return Box(); }
    void Draw(Painter& painter) const override;

private:
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };

    mutable std::optional<Cache> cache_;
};

}  // namespace bw
