#pragma once

#include "engine/ui/layout.h"

namespace bw {

/// Equal cells, filled row by row from the top left. The children take the cells' size.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    int columns = 0;  ///< 0: as many as fit the rectangle.

    static void Describe(Schema<GridLayout>& s);

    void Arrange() override;
};

}  // namespace bw
