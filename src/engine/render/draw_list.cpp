/*
 * Walks the object tree, adding up z on the way down, and sorts the drawables found into one list
 * for the world and one for overlays. `Gather` serves the scene as it is shown, `GatherHidden` a
 * part that may be switched off. In both a drawable that claims its subtree stands for its whole
 * object and ends the walk there.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace bw {

DrawList::DrawList() {
    Gather(SceneRoot(), 0);
    Sort();
}

DrawList::DrawList(const Object& root, bool inactiveToo) {
    float z = 0;
    // Starts with the depth of the ancestors, so that the items get the same z as in a walk from
    // the scene's root; `GatherHidden` adds the root's own.
    for (Ref<Object> parent = root.Parent(); parent; parent = parent->Parent()) z += parent->LocalZ();
    GatherHidden(root, z, inactiveToo);
    Sort();
}

void DrawList::Sort() {
    const auto behind = [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    };
    // Stable, so that equal order and z leave the tree order of the walk.
    std::stable_sort(world.begin(), world.end(), behind);
    std::stable_sort(overlays.begin(), overlays.end(), behind);
}

void DrawList::Gather(const Object& object, float z) {
    if (!object.IsShown()) return;
    z += object.LocalZ();
    own_.clear();
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable) continue;
        // A claim holds while the claimant is disabled: that is how it hides what lies beneath it.
        if (drawable->ClaimsSubtree()) return Add(*drawable, z);
        // Held back until every component has been seen, since a later one may claim the object
        // and then none of these may be added.
        own_.push_back(drawable);
    }
    // `own_` is shared by all levels of the recursion, so it must be used up before the children
    // refill it.
    for (const Drawable* drawable : own_) Add(*drawable, z);
    for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), z);
}

void DrawList::GatherHidden(const Object& object, float z, bool inactiveToo) {
    z += object.LocalZ();
    std::vector<const Drawable*> own;
    for (const auto& component : object.Components()) {
        const auto* drawable = dynamic_cast<const Drawable*>(component.get());
        if (!drawable) continue;
        if (drawable->ClaimsSubtree()) {
            own = {drawable};
            break;
        }
        own.push_back(drawable);
    }
    for (const Drawable* drawable : own) {
        // Asks only for the component's own flag, where `Add` asks whether it is live.
        if (drawable->IsEnabled())
            (drawable->IsOverlay() ? overlays : world).push_back({drawable, drawable->sortingOrder, z});
    }
    // Holds for a disabled claimant too: it adds nothing, yet still hides what lies beneath.
    if (own.size() == 1 && own.front()->ClaimsSubtree()) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const Object& child = *object.Child(i); inactiveToo || child.IsActive())
            GatherHidden(child, z, inactiveToo);
    }
}

void DrawList::Add(const Drawable& drawable, float z) {
    if (!drawable.IsLive()) return;
    (drawable.IsOverlay() ? overlays : world).push_back({&drawable, drawable.sortingOrder, z});
}

}  // namespace bw
