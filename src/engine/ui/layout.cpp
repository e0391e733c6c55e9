/*
 * Arranges children in three steps: Arrange adds up their sizes, Reserve finds where a block of
 * that total goes in the padded rectangle, and Put gives each child its place in the block. Only
 * anchor points are moved, so a child's own offset survives.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace bw {

void Layout::Describe(Schema<Layout>& s) {
    s.Optional("spacing", &Layout::spacing);
    s.Optional("align", &Layout::align);
    s.Optional("padding", &Layout::padding);
    s.Optional("fitContent", &Layout::fitContent);
}

List<Ref<UiRect>> Layout::Items() const {
    List<Ref<UiRect>> items;
    for (const Ref<Object>& child : Owner().Children()) {
        if (const Ref<UiRect> rect = child->GetComponent<UiRect>(); rect && child->IsActive())
            items.push_back(rect);
    }
    return items;
}

Rect Layout::Reserve(Vec2 size) {
    // This must come before RectOf below, which reads the size set here.
    if (const Ref<UiRect> own = GetComponent<UiRect>(); own && fitContent) {
        own->size = size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
    }
    const Rect room = padding.Inside(RectOf(Owner()));
    // The spare room is shared out by the alignment: a block 60 wide in a room of 100 starts 0, 20
    // or 40 from the left for left, centre or right.
    const Vec2 corner = room.min + (room.Size() - size) * SharesOf(align);
    return {corner, corner + size};
}

// The anchor belongs to the pivot, not the middle, so the difference is taken off.
void Layout::Put(UiRect& item, Vec2 centre) {
    item.MoveAnchorTo(centre - item.LocalRect().Centre());
}

BW_COMPONENT(RowLayout);

void RowLayout::Describe(Schema<RowLayout>& s) {
    s.Inherit<Layout>();
    s.Optional("vertical", &RowLayout::vertical);
}

void RowLayout::Arrange() {
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const List<Ref<UiRect>> items = Items();
    Vec2 total;
    // Without the max, an empty list would count -1 gaps.
    total[along] = spacing[along] * static_cast<float>(std::max(items.Count() - 1, 0));
    for (const UiRect* item : items) {
        total[along] += item->Size()[along];
        total[across] = std::max(total[across], item->Size()[across]);
    }

    const Rect block = Reserve(total);
    const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
    // Starts at the leading edge, which is the top for a column since y grows upwards. Children of
    // 20 and 40 with spacing 10 total 70: from -35 their middles fall at -25 and 15.
    Vec2 edge = block.Centre() - direction * (total[along] / 2);
    for (UiRect* item : items) {
        const float length = item->Size()[along];
        Put(*item, edge + direction * (length / 2));
        edge += direction * (length + spacing[along]);
    }
}

}  // namespace bw
