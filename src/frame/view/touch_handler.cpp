/*
 * Asks the input for the pointer on each call and stores nothing.
 */
#include "frame/view/touch_handler.h"

#include "engine/input/input.h"

namespace bw::TouchHandler {

Vec2 GetMousePosition() {
    return Input::PointerWorld();
}

}  // namespace bw::TouchHandler
