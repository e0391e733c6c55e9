/*
 * Works out the sizes of interface objects on demand and keeps their positions in step with their
 * parents. LocalRect is computed on each call, looking up the tree as far as it must, but a
 * position is stored and goes stale until Place or a layout moves it. LayOut renews positions from
 * the top down, because a child's anchor depends on its parent's rectangle.
 */
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <array>

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace bw {
namespace {

Rect ParentRect(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? RectOf(*parent) : Rect::Around({}, Canvas::kDesignSize);
}

Vec2 PictureSize(const Object& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image ? image->sprite.PixelSize() : Vec2();
}

bool StretchesAlong(Stretch stretch, int axis) {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Width : Stretch::Height);
}

bool HasLayout(const Object* object) {
    const Ref<Layout> layout = object ? object->GetComponent<Layout>() : nullptr;
    return layout && layout->IsEnabled();
}

}  // namespace

Vec2 SharesOf(Anchor anchor) {
    // Must stay in the order of Anchor's values, which serve as the index.
    static const std::array<Vec2, 9> kShares{
        {{0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    return kShares[static_cast<size_t>(anchor)];
}

void Decode(const Node& node, const Decoder& decoder, Margins& value) {
    // Four numbers are taken side by side. Other forms are read as a pair, so [10, 20] gives 10 at
    // left and right and 20 at top and bottom.
    if (node.IsList() && node.AsList().size() == 4) {
        List<float> sides;
        Decode(node, decoder, sides);
        value = {sides[0], sides[1], sides[2], sides[3]};
        return;
    }
    Vec2 pair;
    Decode(node, decoder, pair);
    value = {pair.x, pair.y, pair.x, pair.y};
}

BW_COMPONENT(UiRect);

void UiRect::Describe(Schema<UiRect>& s) {
    s.Optional("anchor", &UiRect::anchor);
    s.Optional("pivot", &UiRect::pivot);
    s.Optional("size", &UiRect::size);
    s.Optional("stretch", &UiRect::stretch);
    s.Optional("margins", &UiRect::margins);
    // Not for content: a copy's position already includes it, so the copy must know it.
    s.Optional("anchorPoint", &UiRect::anchorPoint_);
}

Rect UiRect::LocalRect() const {
    Vec2 extent = size == Vec2() ? PictureSize(Owner()) : size;
    if (stretch == Stretch::Screen) {
        // Takes the window's size whole: the parent and the margins play no part.
        extent = Canvas::WindowSize();
    } else if (stretch != Stretch::None) {
        const Vec2 room = margins.Inside(ParentRect(Owner())).Size();
        for (int axis : {0, 1}) {
            // Margins wider than the parent would give a negative length, so it stops at 0.
            if (StretchesAlong(stretch, axis)) extent[axis] = std::max(room[axis], 0.f);
        }
    }
    // Puts the pivot at the object's origin: 100 by 40 with a left pivot runs from (0, -20) to
    // (100, 20).
    const Vec2 corner = -SharesOf(pivot) * extent;
    return {corner, corner + extent};
}

void UiRect::Place() {
    // The layout sets these anchors itself, and placing by the parent here would undo its work.
    if (HasLayout(Owner().Parent())) return;
    Vec2 shares = SharesOf(anchor);
    for (int axis : {0, 1}) {
        // Along a stretched side the anchor is replaced by the pivot, which makes the rectangle
        // fill the room exactly, whatever the pivot.
        if (StretchesAlong(stretch, axis)) shares[axis] = SharesOf(pivot)[axis];
    }
    const Rect room = margins.Inside(ParentRect(Owner()));
    MoveAnchorTo(room.min + room.Size() * shares);
}

void UiRect::MoveAnchorTo(Vec2 point) {
    if (point == anchorPoint_) return;
    // AnchoredPosition still reads the old anchor here, so the field is updated afterwards. An
    // object at 15 with its anchor at 10 goes to 35 when the anchor moves to 30.
    Owner().SetLocalPosition(AnchoredPosition() + point);
    anchorPoint_ = point;
}

Rect RectOf(const Object& object) {
    if (const Ref<UiRect> rect = object.GetComponent<UiRect>()) return rect->LocalRect();
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) return canvas->LocalBounds();
    if (const Vec2 size = PictureSize(object); size != Vec2()) return Rect::Around({}, size);
    // Climbs until an ancestor has a rectangle of its own; past the root, ParentRect falls back on
    // the design size.
    return ParentRect(object);
}

void LayOut(Object& object) {
    // A layout that fits its content changes the size that the children's anchors depend on, so it is first.
    if (HasLayout(&object)) object.GetComponent<Layout>()->Arrange();
    if (const Ref<UiRect> rect = object.GetComponent<UiRect>()) rect->Place();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object& child = *object.Child(i); child.IsActive()) LayOut(child);
    }
}

}  // namespace bw
