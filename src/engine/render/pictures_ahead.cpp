#include "engine/render/pictures_ahead.h"

#include <algorithm>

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

// A heap of like pieces, each of which may show one of a few pictures, asks for each picture once.
void PicturesAhead::Ask(Ref<Drawable> drawable, Sprite sprite) {
    if (!drawable || !sprite) return;
    const auto look = [](const Drawable& shown) {
        return shown.LocalBounds().Size() * shown.Owner().Scale();
    };
    const bool asked = std::ranges::any_of(requests_, [&](const Request& request) {
        return request.drawable && request.sprite == sprite && look(*request.drawable) == look(*drawable);
    });
    if (!asked) Keep({.drawable = drawable, .sprite = sprite});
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
