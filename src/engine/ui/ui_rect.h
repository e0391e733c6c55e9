#pragma once

#include "engine/content/decode.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace bw {

/// A point of a rectangle.
BW_ENUM(Anchor, Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight);
/// The sides that follow the parent's. `Screen` is as large as the whole window, for dimmers.
BW_ENUM(Stretch, None, Width, Height, Both, Screen);

/// From (0, 0) at the bottom left to (1, 1).
Vec2 SharesOf(Anchor anchor);

/// Written `[left, top, right, bottom]`, `[sides, ends]` or as one number.
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Rect Inside(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
};

void Decode(const Node& node, const Decoder& decoder, Margins& value);

/// Gives an interface object a size and ties it to a point of its parent's rectangle: the object's `at` is
/// the offset from that point. Code and animations move it like any other object.
class UiRect : public Component {
public:
    Anchor anchor = Anchor::Centre;  ///< The point of the parent that it keeps its distance from.
    Anchor pivot = Anchor::Centre;   ///< Its own point that sits on the object.
    Vec2 size;                       ///< Zero: that of the object's picture. Ignored along a stretched side.
    Stretch stretch = Stretch::None;
    Margins margins;  ///< Kept free inside the parent.

    static void Describe(Schema<UiRect>& s);

    /// In the object's own space. Always up to date.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }

    /// The offset from the anchor, or from the cell that a layout has given it.
    Vec2 AnchoredPosition() const { return Owner().LocalPosition() - anchorPoint_; }
    void SetAnchoredPosition(Vec2 offset) { Owner().SetLocalPosition(anchorPoint_ + offset); }

    /// Follows the anchor, unless the parent's layout places the object.
    void Place();
    /// Moves the object along with the point that it is tied to, given in the parent's space.
    void MoveAnchorTo(Vec2 point);

    void OnEnable() override { Place(); }

private:
    Vec2 anchorPoint_;
};

/// The rectangle of any interface object in its own space: its UiRect's, its canvas's or its picture's. An
/// object with none of these has its parent's, so plain objects can group others.
Rect RectOf(const Object& object);

/// Brings the positions of the object and its active descendants up to date. That happens by itself at the
/// end of every tick; call this to read a position right after changing a size or a layout's children.
void LayOut(Object& object);

}  // namespace bw
