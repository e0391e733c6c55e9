/*
 * Lays the items out in equal cells, with the column count given or derived from the padded width.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace bw {
namespace {

/// So that rounding does not cost a rectangle that fits exactly its last column.
constexpr float kFitTolerance = 0.01f;

}  // namespace

BW_COMPONENT(GridLayout);

void GridLayout::Describe(Schema<GridLayout>& s) {
    s.Inherit<Layout>();
    s.Required("cellSize", &GridLayout::cellSize);
    s.Optional("columns", &GridLayout::columns).Min(0);
}

void GridLayout::Arrange() {
    const List<Ref<UiRect>> items = Items();
    if (items.empty()) return;
    const Vec2 pitch = cellSize + spacing;
    const float width = padding.Inside(RectOf(Owner())).Size().x;
    // The last column needs no spacing after it, so one is added to the width: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3.
    const int fitting = static_cast<int>((width + spacing.x + kFitTolerance) / std::max(pitch.x, 1.f));
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int down = (items.Count() + across - 1) / across;

    const Rect block = Reserve(pitch * Vec2(across, down) - spacing);
    const Vec2 first(block.min.x + cellSize.x / 2, block.max.y - cellSize.y / 2);
    for (int i = 0; i < items.Count(); ++i) {
        items[i]->size = cellSize;
        // Rows go down, hence the minus.
        Put(*items[i], first + pitch * Vec2(i % across, -(i / across)));
    }
}

}  // namespace bw
