#pragma once

#include "engine/render/text_drawable.h"

namespace bw {

/// Text among the sprites of a level. Its font size and box are in local units.
class WorldText : public TextDrawable {
public:
    static constexpr float kDefaultFontSize = 0.4f;

    Vec2 size;  ///< The box round the object. A side that is 0 sets no limit.

    WorldText() { fontSize = kDefaultFontSize; }
    static void Describe(Schema<WorldText>& s);

    Rect Box() const override { return Rect::Around({}, size); }
};

}  // namespace bw
