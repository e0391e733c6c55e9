#include "engine/render/draw_list.h"

#include <algorithm>

namespace bw {

DrawList::DrawList() {
    Gather(SceneRoot(), 0);
    const auto behind = [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.z > b.z;
    };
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
        own_.push_back(drawable);
    }
    for (const Drawable* drawable : own_) Add(*drawable, z);
    for (int i = 0; i < object.ChildCount(); ++i) Gather(*object.Child(i), z);
}

void DrawList::Add(const Drawable& drawable, float z) {
    if (!drawable.IsLive()) return;
    (drawable.IsOverlay() ? overlays : world).push_back({&drawable, drawable.sortingOrder, z});
}

}  // namespace bw
