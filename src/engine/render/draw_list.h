#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace bw {

/// The current world's live drawables that are the renderer's to paint, back to front. Good for one frame.
class DrawList {
public:
    struct Item {
        const Drawable* drawable;
        int order;
        float z;
    };

    DrawList();
    /// What `root` and everything beneath it would give once shown: its own active flag is passed over, and
    /// those beneath it too when `inactiveToo` is set. For a look ahead at a part of the scene that is still
    /// hidden.
    DrawList(const Object& root, bool inactiveToo);

    std::vector<Item> world;
    std::vector<Item> overlays;

private:
    void Gather(const Object& object, float z);
    void GatherHidden(const Object& object, float z, bool inactiveToo);
    void Add(const Drawable& drawable, float z);
    void Sort();

    std::vector<const Drawable*> own_;
};

}  // namespace bw
