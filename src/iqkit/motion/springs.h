#pragma once

#include "engine/gameplay.h"

/// The bouncy changes of scale that the mini-puzzles' props share. They step once a frame.
namespace bw::Springs {

/// After a short random wait, grows from nothing to a little over `rest` and settles there. The growing ends
/// `slack` short of its peak.
Sequence PopUp(Ref<Object> object, Vec2 rest, float slack);
/// Swells and shrinks twice about the scale `rest`.
Sequence Wobble(Ref<Object> object, float rest);
/// Shrinks to nothing, and hides the object.
Sequence Shrink(Ref<Object> object);

}  // namespace bw::Springs
