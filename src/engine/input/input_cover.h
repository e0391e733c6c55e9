#pragma once

#include "platform/input_source.h"

/// For something that takes the whole screen from the game, as another app would. While it covers, `Input`
/// shows no touch and no key; presses still reach the interface, where the cover must block them.
namespace bw::InputCover {

/// From the next tick on, so that the press that lifts the cover is hidden too.
void Set(bool covering);
/// The keys as the cover itself sees them.
bool KeyPressed(platform::Key key);

}  // namespace bw::InputCover
