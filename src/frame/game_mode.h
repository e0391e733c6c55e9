#pragma once

#include <string>

#include "engine/core/enum.h"

namespace bw {

/// The names are folder names under "levels/" and part of save keys, so they can never change. Players see
/// `Controller::ModeName` instead.
BW_ENUM(GameMode, Block, Gold, Pikachu, Halloween, Xmas, IQ);

inline constexpr int kModeCount = 6;
/// Brain teasers come in packs of this many levels.
inline constexpr int kLevelsPerPack = 10;
/// The campaign's progress strip and its backgrounds go by groups of this many levels.
inline constexpr int kLevelsPerGroup = 5;

constexpr int ModeIndex(GameMode mode) {
    return static_cast<int>(mode);
}

/// The number of a brain teaser's pack, from 1.
constexpr int PackOf(int level) {
    return (level - 1) / kLevelsPerPack + 1;
}

/// The number with zeros in front up to `digits`: level 7 is "007" on screens and in analytics.
std::string Padded(int number, int digits = 3);

}  // namespace bw
