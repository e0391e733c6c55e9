#pragma once

#include <fmt/format.h>

#include "engine/gameplay.h"
#include "engine/render/world_text.h"
#include "frame/localize/localization.h"

namespace bw {

/// The seconds in which a player memorises something. They are over once less than one is left.
inline bool IsCountingDown(float secondsLeft) {
    return secondsLeft >= 1;
}

/// The game's own words, the same in every language, with the whole seconds left.
inline void ShowCountdown(WorldText& text, float secondsLeft) {
    ShowText(text, fmt::format("Start in: {}", static_cast<int>(secondsLeft)));
}

}  // namespace bw
