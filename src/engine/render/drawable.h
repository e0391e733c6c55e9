#pragma once

#include "engine/scene/component.h"

namespace bw {

class Painter;
class Sprite;

/// The base of every component that shows something. Live drawables are painted back to front: by sorting
/// order, then from large z to small, then in tree order. A camera paints those on the layers that it sees.
class Drawable : public Component {
public:
    Color color = kWhite;   ///< `Draw` applies it.
    int sortingOrder = 0;   ///< Higher is in front.
    bool additive = false;  ///< Adds light to what lies behind instead of covering it.

    static void Describe(Schema<Drawable>& s);

    /// Paints in the object's own space; whatever it sets on the painter is undone afterwards. It may run
    /// any number of times a tick, or never, so it must change nothing that the game can see.
    virtual void Draw(Painter& painter) const = 0;

    /// What it covers in the object's space; a point at the origin where that has no meaning.
    virtual Rect LocalBounds() const { return {}; }
    /// The upright rectangle round the local bounds in the world.
    Rect Bounds() const;

    /// True for one that paints all the other drawables of its object and beneath it, as a canvas does. The
    /// renderer then leaves those alone.
    virtual bool ClaimsSubtree() const { return false; }
    /// True for one that is painted once, after all cameras, by sorting order among its like. The painter's
    /// view is then the screen in pixels; `Painter::SetView` chooses another.
    virtual bool IsOverlay() const { return false; }

    /// The one picture that it shows, for a look ahead to paint it with another in its place; null for one
    /// that shows no single picture.
    virtual Sprite* ShownSprite() { return nullptr; }
    /// For one that claims its subtree: paints `part`, which lies beneath it, as it would show, for a look
    /// ahead at a hidden part of it. `part` is painted whatever its own active flag, and so is what lies
    /// beneath it when `inactiveToo` is set.
    virtual void PaintPart(Painter& painter, const Object& part, bool inactiveToo) const;
};

/// Paints one drawable at its object's pose, and counts whatever it throws as an engine fault.
void Paint(const Drawable& drawable, Painter& painter);

}  // namespace bw
