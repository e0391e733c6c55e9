/*
 * Holds what all drawables share: their content fields, their bounds in the world, and the
 * painting of one of them with the painter set up for it.
 */
#include "engine/render/drawable.h"

#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {

void Drawable::Describe(Schema<Drawable>& s) {
    s.Optional("color", &Drawable::color);
    s.Optional("sortingOrder", &Drawable::sortingOrder);
    s.Optional("additive", &Drawable::additive);
}

void Drawable::PaintPart(Painter&, const Object&, bool) const {}

Rect Drawable::Bounds() const {
    return BoundsOf(LocalBounds(), Owner().ToWorld());
}

void Paint(const Drawable& drawable, Painter& painter) {
    // Declared outside the guarded call, so the painter's state is restored after a `Draw` that
    // throws as well.
    const Painter::Scope scope(painter);
    painter.SetTransform(drawable.Owner().ToWorld());
    painter.SetAdditive(drawable.additive);
    Guarded(&drawable, [&] { drawable.Draw(painter); });
}

}  // namespace bw
