#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"

namespace bw {

/// A picture that fills its object's rectangle, nine-sliced if the picture has borders. Without a picture it
/// is a plain rectangle of its colour.
class Image : public Drawable {
public:
    Sprite sprite;
    bool keepAspect = true;  ///< A picture without borders keeps its proportions inside the rectangle.
    float borderScale = 1;   ///< Magnifies a nine-slice picture's borders.
    float fillAmount = 1;    ///< The share that shows, clamped to [0, 1].
    FillMethod fillMethod = FillMethod::FromLeft;
    bool blocksPresses = false;  ///< Keeps presses from whatever lies behind it. Controls always do.

    static void Describe(Schema<Image>& s);

    Rect LocalBounds() const override;
    void Draw(Painter& painter) const override;
    Sprite* ShownSprite() override { return &sprite; }
};

}  // namespace bw
