#pragma once

#include "engine/ui/ui_rect.h"

namespace bw {

/// Places its object's active children in order. A child's `at` is its offset from the place it is given.
class Layout : public Component {
public:
    Vec2 spacing;
    Anchor align = Anchor::Centre;  ///< Where the children together lie in the rectangle.
    Margins padding;
    bool fitContent = false;  ///< Sizes the object's own UiRect round the children, as a scroll view needs.

    static void Describe(Schema<Layout>& s);

    virtual void Arrange() = 0;
    void OnEnable() override { Arrange(); }

protected:
    /// Those that have a UiRect; others are left alone.
    List<Ref<UiRect>> Items() const;
    /// Where a block of that size goes.
    Rect Reserve(Vec2 size);
    static void Put(UiRect& item, Vec2 centre);
};

/// One line of children, each of its own size.
class RowLayout : public Layout {
public:
    bool vertical = false;  ///< From the top down instead of from the left.

    static void Describe(Schema<RowLayout>& s);

    void Arrange() override;
};

}  // namespace bw
