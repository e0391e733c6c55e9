/*
 * Lays out text in the box that a subclass supplies and passes the result to the painter. `Draw`
 * and `Fits` both go through `Layout`, which keeps its last result. The fields are public and no
 * setter marks that result stale, so `Layout` compares its inputs on every call.
 */
#include "engine/render/text_drawable.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {

void TextDrawable::Describe(Schema<TextDrawable>& s) {
    s.Inherit<Drawable>();
    s.Optional("text", &TextDrawable::text);
    s.Optional("font", &TextDrawable::font);
    s.Optional("fontSize", &TextDrawable::fontSize).Min(0.01f);
    s.Optional("minFontSize", &TextDrawable::minFontSize).Min(0);
    s.Optional("shrinkToFit", &TextDrawable::shrinkToFit);
    s.Optional("lineSpacing", &TextDrawable::lineSpacing).Min(0);
    s.Optional("align", &TextDrawable::align);
    s.Optional("verticalAlign", &TextDrawable::verticalAlign);
    s.Optional("wrap", &TextDrawable::wrap);
    s.Optional("richText", &TextDrawable::richText);
    s.Optional("sprites", &TextDrawable::sprites);
    s.Optional("outline", &TextDrawable::outline).Range(0, 0.5f);
    s.Optional("outlineColor", &TextDrawable::outlineColor);
    s.Optional("shadow", &TextDrawable::shadow);
    s.Optional("shadowColor", &TextDrawable::shadowColor);
}

TextStyle TextDrawable::Style() const {
    // With the default size of 48 and no minimum set, text may shrink to 24. With `shrinkToFit`
    // off, the 0 makes `LayOutText` keep the full size even when the text overflows.
    const float smallest = minFontSize > 0 ? minFontSize : fontSize / 2;
    return {font,     fontSize, shrinkToFit ? smallest : 0, lineSpacing, align, verticalAlign, wrap,
            richText, sprites};
}

const TextLayout& TextDrawable::Layout() const {
    const TextStyle style = Style();
    const Vec2 box = Box().Size();
    // Colours, outline and shadow are not compared because they don't affect the layout. A rebuild
    // replaces what an earlier returned reference pointed to.
    if (!cache_ || cache_->text != text || cache_->style != style || cache_->box != box) {
        cache_ = Cache{text, style, box, LayOutText(text, style, box)};
    }
    return cache_->layout;
}

void TextDrawable::Draw(Painter& painter) const {
    if (text.empty()) return;
    const Rect box = Box();
    // The layout's origin is the box's top left corner, with y running negative.
    painter.DrawText(Layout(), {box.min.x, box.max.y}, {color, outline, outlineColor, shadow, shadowColor});
}

}  // namespace bw
