/*
 * Draws a tree of objects as interface and converts between window pixels, canvas positions and
 * points of the level. On a screen canvas, drawing and conversions share one scale,
 * `PixelsPerUnit`. `OnLoad` and `PinToScreen` shrink the outermost canvas by `kUnitsPerWorld`, so
 * local positions beneath it are interface units while world positions stay in world units. `Draw`
 * and `PaintPart` both use `DrawTree`, but differ in which hidden objects they reach.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_system.h"

namespace bw {
namespace {

/// Pixels in an interface unit: the largest at which the whole design fits the window.
float PixelsPerUnit() {
    // A window of 2160 by 1920 gives ratios 2 and 1, hence one pixel per unit, and is 2160 units
    // wide around the 1080 column.
    const Vec2 ratios = Screen::Size() / Canvas::kDesignSize;
    return std::min(ratios.x, ratios.y);
}

/// Shown: what is live beneath it. Else, for a look ahead at a hidden part: what is enabled, on objects that
/// are active or, with `inactiveToo`, on all of them.
enum class Reach { Shown, Active, All };

// Paints parents before children, so later objects lie on top. The first object is not tested
// itself; only its descendants are.
void DrawTree(const Object& object, Painter& painter, Reach reach = Reach::Shown) {
    const Painter::Scope scope(painter);
    painter.SetTransform(object.ToWorld());
    const auto counts = [&](const Component& component) {
        return reach == Reach::Shown ? component.IsLive() : component.IsEnabled();
    };
    // All effects come before the first drawable, whatever the order of the components, and carry
    // on into the children.
    for (const auto& component : object.Components()) {
        const auto* effect = dynamic_cast<const ICanvasEffect*>(component.get());
        if (effect && counts(*component)) effect->Affect(painter);
    }
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        // A canvas claims its subtree and is skipped here, or it would be painted again from
        // within its own `Draw`. Objects under a nested canvas are reached by this same walk.
        if (drawable && counts(*drawable) && !drawable->ClaimsSubtree()) Paint(*drawable, painter);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        const bool reached = reach == Reach::Shown    ? child.IsShown()
                             : reach == Reach::Active ? child.IsActive()
                                                      : true;
        if (reached) DrawTree(child, painter, reach);
    }
}

}  // namespace

BW_COMPONENT(Canvas);

void Canvas::Describe(Schema<Canvas>& s) {
    s.Inherit<Drawable>();
    s.Optional("space", &Canvas::space);
    s.Optional("size", &Canvas::size);
}

Ref<Canvas> Canvas::Of(const Object& object) {
    Ref<Canvas> outermost;
    for (const Object* step = &object; step; step = step->Parent()) {
        if (Ref<Canvas> canvas = step->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Vec2 Canvas::WindowSize() {
    return Screen::Size() / PixelsPerUnit();
}

Rect Canvas::LocalBounds() const {
    return Rect::Around({}, IsOverlay() ? Vec2(kDesignSize.x, WindowSize().y) : size);
}

Vec2 Canvas::PositionToScreen(Vec2 position) const {
    if (!IsOverlay()) return Camera::Main()->WorldToScreen(position);
    // In a window of 1080 by 1920, position (1, 0) lands on pixel (540 + 192, 960).
    return Screen::Size() / 2.f + position * (kUnitsPerWorld * PixelsPerUnit());
}

Vec2 Canvas::ScreenToPosition(Vec2 screen) const {
    if (!IsOverlay()) return Camera::Main()->ScreenToWorld(screen);
    return (screen - Screen::Size() / 2.f) / (kUnitsPerWorld * PixelsPerUnit());
}

Vec2 Canvas::LevelToPosition(Vec2 level) const {
    return ScreenToPosition(Camera::Main()->WorldToScreen(level));
}

Vec2 Canvas::PositionToLevel(Vec2 position) const {
    return Camera::Main()->ScreenToWorld(PositionToScreen(position));
}

void Canvas::OnLoad() {
    // A nested canvas inherits the reduction from the outermost one and must not apply it twice.
    if (Of(Owner()) == this) Owner().SetLocalScale(Owner().LocalScale() / kUnitsPerWorld);
}

void Canvas::OnEnable() {
    GetSystem<UiSystem>().Add(*this);
    PinToScreen();
}

void Canvas::OnDisable() {
    GetSystem<UiSystem>().Remove(*this);
}

void Canvas::PinToScreen() {
    if (!IsOverlay()) return;
    Object& object = Owner();
    Vec2 scale(1, 1);
    if (Of(object) == this) {
        const Ref<Object> parent = object.Parent();
        const Vec2 inherited = parent ? parent->Scale() : Vec2(1, 1);
        // No local scale can make up for an ancestor scaled to zero.
        if (inherited.x == 0 || inherited.y == 0) return;
        // Cancels the ancestors' scale: under a parent at 2 the local scale becomes 1/384, which
        // leaves 1/192 in the world.
        scale = 1.f / (inherited * kUnitsPerWorld);
        if (object.Position() != Vec2() || object.Angle() != 0) object.SetPose({}, 0);
    }
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
}

void Canvas::Draw(Painter& painter) const {
    // The same area around the origin that `PositionToScreen` maps to the window. A world canvas
    // keeps the view it is given.
    if (IsOverlay()) painter.SetView(Rect::Around({}, WindowSize() / kUnitsPerWorld));
    painter.Tint(color);
    // A look ahead at a level built out of sight paints its canvases as they will show.
    DrawTree(Owner(), painter, painter.LooksAhead() ? Reach::Active : Reach::Shown);
}

// The walk starts at `part`, so neither the canvas's colour nor the effects of objects above it
// apply.
void Canvas::PaintPart(Painter& painter, const Object& part, bool inactiveToo) const {
    const Painter::Scope scope(painter);
    if (IsOverlay()) painter.SetView(Rect::Around({}, WindowSize() / kUnitsPerWorld));
    DrawTree(part, painter, inactiveToo ? Reach::All : Reach::Active);
}

}  // namespace bw
