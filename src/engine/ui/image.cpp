/*
 * Draws a plain rectangle, a sliced sprite or a whole sprite, filled up to `fillAmount`. The first
 * two show a partial fill by a smaller rectangle from `FilledPart`; a sprite without slices, or
 * with a radial fill, is left to the painter to cut.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/ui_rect.h"

namespace bw {
namespace {

Rect FitInside(const Rect& rect, Vec2 proportions) {
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has
    // ratios 4 and 2 and is shown at 100 by 100.
    const Vec2 ratios = rect.Size() / proportions;
    return Rect::Around(rect.Centre(), proportions * std::min(ratios.x, ratios.y));
}

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
    // Moves the edge opposite the fill's start: 200 wide at 0.25 from the left loses 150 on the
    // right.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (method == FillMethod::FromLeft) rect.max.x -= missing.x;
    if (method == FillMethod::FromRight) rect.min.x += missing.x;
    if (method == FillMethod::FromBottom) rect.max.y -= missing.y;
    if (method == FillMethod::FromTop) rect.min.y += missing.y;
    return rect;
}

}  // namespace

BW_COMPONENT(Image);

void Image::Describe(Schema<Image>& s) {
    s.Inherit<Drawable>();
    s.Optional("sprite", &Image::sprite);
    s.Optional("keepAspect", &Image::keepAspect);
    s.Optional("borderScale", &Image::borderScale).Min(0);
    s.Optional("fillAmount", &Image::fillAmount).Range(0, 1);
    s.Optional("fillMethod", &Image::fillMethod);
    s.Optional("blocksPresses", &Image::blocksPresses);
}

Rect Image::LocalBounds() const {
    return RectOf(Owner());
}

void Image::Draw(Painter& painter) const {
    // Clamped here too, so a value outside 0 to 1 cannot stretch or invert the filled part.
    const float amount = Clamp01(fillAmount);
    if (amount == 0 || color.a <= 0) return;
    const Rect rect = LocalBounds();
    if (!sprite) {
        painter.DrawRect(FilledPart(rect, fillMethod, amount), color);
    } else if (sprite.Slices().Any() && !IsRadial(fillMethod)) {
        // A bar is shortened instead of cut off, so that its end stays round.
        painter.DrawSliced(sprite, FilledPart(rect, fillMethod, amount), borderScale, color);
    } else {
        // `keepAspect` counts only in this branch; rectangles and sliced sprites fill the bounds.
        const Rect shown = keepAspect ? FitInside(rect, sprite.PixelSize()) : rect;
        if (amount < 1) {
            painter.DrawFilled(sprite, shown, fillMethod, amount, color);
        } else {
            painter.DrawSprite(sprite, shown, color);
        }
    }
}

}  // namespace bw
