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

    std::vector<Item> world;
    std::vector<Item> overlays;

private:
    void Gather(const Object& object, float z);
    void Add(const Drawable& drawable, float z);

    std::vector<const Drawable*> own_;
};

}  // namespace bw
