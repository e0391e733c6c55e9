/*
 * Puts the outermost canvases in order for picking, and lays out their trees at the end of each
 * tick. The constructor gives Ui::Pick to the PointerRouter, and Pick in turn asks FrontToBack for
 * the canvases.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <tuple>

#include "engine/input/pointer_router.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"

namespace bw {
namespace {

/// Sibling indices from the top of the scene down, which sort in tree order.
std::vector<int> TreePlace(const Object& object) {
    std::vector<int> place;
    for (const Object* step = &object; step; step = step->Parent()) place.push_back(step->SiblingIndex());
    // The climb collects indices from the object upwards. Reversed, they compare in tree order:
    // {0, 2} comes before {0, 2, 1}, and that before {0, 3}.
    std::reverse(place.begin(), place.end());
    return place;
}

auto DrawRank(const Canvas& canvas) {
    const Object& object = canvas.Owner();
    // Earlier entries decide first: overlays beat other canvases, then the higher sorting order,
    // then the lower Z, then the later place in the tree.
    return std::tuple(canvas.IsOverlay(), canvas.sortingOrder, -object.Z(), TreePlace(object));
}

}  // namespace

UiSystem::UiSystem() {
    GetSystem<PointerRouter>().SetPicker(PickLayer::Interface,
                                         [](const Pointer& pointer) { return Ui::Pick(pointer.screen); });
}

List<Ref<Canvas>> UiSystem::FrontToBack() const {
    List<Ref<Canvas>> outermost;
    for (Canvas* canvas : canvases_) {
        if (Canvas::Of(canvas->Owner()) == canvas) outermost.push_back(canvas);
    }
    std::sort(outermost.begin(), outermost.end(),
              [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return DrawRank(*a) > DrawRank(*b); });
    return outermost;
}

void UiSystem::EndTick() {
    for (Canvas* canvas : canvases_) {
        // A nested canvas is reached by LayOut from its outermost one, so it is not laid out
        // twice.
        if (Canvas::Of(canvas->Owner()) != canvas) continue;
        Guarded(canvas, [&] {
            canvas->PinToScreen();
            LayOut(canvas->Owner());
        });
    }
}

}  // namespace bw
