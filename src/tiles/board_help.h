#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace bw {

enum class BoardHelp { Hint, Reshuffle };

/// Asks for a rewarded video. If it is watched to the end, gives the help and then calls `then`.
void OfferBoardHelp(Component& owner, BoardHelp help, std::function<void()> then = {});

}  // namespace bw
