#pragma once

#include "frame/game_mode.h"

namespace bw {

/// Whether the player may act on the level: not while a popup or a message covers it.
bool CanActOnLevel();

/// The mode being played; the campaign when no game is running.
GameMode CurrentMode();
inline bool IsHalloween() {
    return CurrentMode() == GameMode::Halloween;
}

}  // namespace bw
