#pragma once

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace bw {

class Drawable;
class Object;

/// Where the game says which pictures it is about to show, so that the renderer makes them on its worker
/// threads in the meantime: a level loaded hidden, a panel before it opens, a backdrop before it changes, the
/// faces that a board may deal. A part of an interface is painted as its canvas would paint it.
/// The next frame that is drawn takes the requests and paints them without drawing, at the window's size, to
/// learn which pictures at which sizes they need. Without a renderer nobody takes them, and beyond 128 the
/// oldest go.
class PicturesAhead : public System {
public:
    struct Request {
        Ref<Object> root;          ///< Painted as if it were shown, whatever its own active flag.
        bool inactiveToo = false;  ///< And so is everything beneath it.
        Ref<Drawable> drawable;    ///< Or that alone, with the picture below in place of its own.
        Sprite sprite;
    };

    /// Everything beneath `root` that is active and enabled, as it stands now; with `inactiveToo`, what is
    /// inactive as well, as for a pool of effects that are shown one by one.
    void Ask(Ref<Object> root, bool inactiveToo = false);
    /// `drawable`, and what lies beneath it, as it will show once its picture is `sprite`: for a sprite or
    /// an image, which show one picture (`Drawable::ShownSprite`).
    void Ask(Ref<Drawable> drawable, Sprite sprite);

    std::vector<Request> Take() { return std::exchange(requests_, {}); }

private:
    void Keep(Request request);

    std::vector<Request> requests_;
};

/// The current world's; see `PicturesAhead`.
void MakePicturesAhead(Ref<Object> root, bool inactiveToo = false);
void MakePicturesAhead(Ref<Drawable> drawable, Sprite sprite);

}  // namespace bw
