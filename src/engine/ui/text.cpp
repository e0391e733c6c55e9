#include "engine/ui/text.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_rect.h"

namespace bw {
namespace {

/// From the end of the baseline, in shares of the font size.
const Rect kCaret{{0.03f, -0.15f}, {0.1f, 0.85f}};

}  // namespace

BW_COMPONENT(Text);

Rect Text::Box() const {
    return RectOf(Owner());
}

void Text::Draw(Painter& painter) const {
    TextDrawable::Draw(painter);
    if (!showCaret) return;
    const Rect box = Box();
    const TextLayout& layout = Layout();
    const Vec2 end = Vec2(box.min.x, box.max.y) + layout.end;
    painter.DrawRect({end + kCaret.min * layout.fontSize, end + kCaret.max * layout.fontSize}, color);
}

}  // namespace bw
