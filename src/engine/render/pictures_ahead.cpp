#include "engine/render/pictures_ahead.h"

#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace bw {
namespace {

/// A world that is never drawn keeps no more than this many.
constexpr size_t kMaxRequests = 128;

}  // namespace

void PicturesAhead::Ask(Ref<Object> root, bool inactiveToo) {
    if (root) Keep({.root = root, .inactiveToo = inactiveToo});
}

void PicturesAhead::Ask(Ref<Drawable> drawable, Sprite sprite) {
    if (drawable && sprite) Keep({.drawable = drawable, .sprite = sprite});
}

void PicturesAhead::Keep(Request request) {
    if (requests_.size() >= kMaxRequests) requests_.erase(requests_.begin());
    requests_.push_back(std::move(request));
}

void MakePicturesAhead(Ref<Object> root, bool inactiveToo) {
    GetSystem<PicturesAhead>().Ask(root, inactiveToo);
}

void MakePicturesAhead(Ref<Drawable> drawable, Sprite sprite) {
    GetSystem<PicturesAhead>().Ask(drawable, sprite);
}

}  // namespace bw
