/*
 * Finds what a press lands on by walking the object trees afresh on each call. Pick takes the
 * canvases from front to back, FrontHit searches one canvas's tree, and ControlAround turns the
 * hit into the control that it belongs to. PressReaches asks the reverse question by picking at
 * the object's own middle, so its answer follows the same rules as a real press.
 */
#include "engine/ui/picking.h"

#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"

namespace bw::Ui {
namespace {

// A component that is not live counts as absent, so such a control neither stops a press nor
// claims one for its children.
template <class T>
T* Live(const Object& object) {
    T* component = object.GetComponent<T>();
    return component && component->IsLive() ? component : nullptr;
}

bool Covers(const Object& object, Vec2 position) {
    const Affine& toWorld = object.ToWorld();
    // A zero cross product means that the object is scaled to no area. Its transform has no
    // inverse, so it covers nothing.
    const bool flattened = Cross(toWorld.x, toWorld.y) == 0;
    return !flattened && RectOf(object).Contains(toWorld.Inverse().Point(position));
}

/// The front object that stops a press, searching against the order of drawing.
Object* FrontHit(Object& object, Vec2 position) {
    const UiGroup* group = Live<UiGroup>(object);
    // Returns before the children are searched, so a control beneath such a group cannot be hit
    // either.
    if (group && !group->blocksPresses) return nullptr;
    const bool clips = (group && group->clip) || Live<ScrollView>(object);
    // A point outside a clipping object rules out all its descendants, even those that reach
    // beyond its rectangle.
    if (clips && !Covers(object, position)) return nullptr;

    // Later siblings are tried first, and the object itself only after all its children.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        Object& child = *object.Child(i);
        if (Object* hit = child.IsShown() ? FrontHit(child, position) : nullptr) return hit;
    }
    const Image* image = Live<Image>(object);
    const bool stops = Live<Control>(object) || (image && image->blocksPresses);
    return stops && Covers(object, position) ? &object : nullptr;
}

/// The control that the object is, or is part of.
Control* ControlAround(const Object& object) {
    for (const Object* step = &object; step; step = step->Parent()) {
        if (Control* control = Live<Control>(*step)) return control;
    }
    return nullptr;
}

bool IsInView(const Canvas& canvas) {
    return canvas.IsOverlay() || Camera::Main();
}

}  // namespace

Object* Pick(Vec2 screen) {
    for (const Canvas* canvas : GetSystem<UiSystem>().FrontToBack()) {
        if (!IsInView(*canvas)) continue;
        if (Object* hit = FrontHit(canvas->Owner(), canvas->ScreenToPosition(screen))) {
            // A blocking picture inside a button yields the button, which is what PressReaches
            // compares with.
            const Control* control = ControlAround(*hit);
            return control ? &control->Owner() : hit;
        }
    }
    return nullptr;
}

std::optional<Vec2> ScreenPoint(const Object& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas || !IsInView(*canvas)) return std::nullopt;
    return canvas->PositionToScreen(object.ToWorld().Point(RectOf(object).Centre()));
}

bool PressReaches(const Object& object) {
    const std::optional<Vec2> point = ScreenPoint(object);
    if (!object.IsShown() || !point || !Rect{{}, Screen::Size()}.Contains(*point)) return false;
    const Control* control = ControlAround(object);
    // Without a control around it, only an object that Pick itself returns passes, so a picture
    // that does not block presses gives false.
    if (!control) return Pick(*point) == &object;
    return control->AcceptsInput() && Pick(*point) == &control->Owner();
}

bool IsReadyForInput(Object& object) {
    for (const Control* control : object.GetComponentsInChildren<Control>()) {
        if (control->IsLive() && PressReaches(control->Owner())) return true;
    }
    // Covers an object with no working control in it, such as a blocking picture or a part of a
    // larger control.
    return PressReaches(object);
}

}  // namespace bw::Ui
