#pragma once

#include "engine/gameplay.h"
#include "engine/render/world_text.h"
#include "frame/localize/localization.h"

namespace bw {

/// The seconds in which a player memorises something. They are over once less than one is left.
inline bool IsCountingDown(float secondsLeft) {
    return secondsLeft >= 1;
}

inline void ShowCountdown(WorldText& text, float secondsLeft) {
    ShowText(text, Localize("Teaser/StartIn", static_cast<int>(secondsLeft)));
}

}  // namespace bw
