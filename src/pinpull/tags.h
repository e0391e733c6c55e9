#pragma once

#include <string_view>

/// The tags by which things in a pin-pull level recognise each other.
namespace bw::Tags {

inline constexpr std::string_view kTorvik = "Torvik";
inline constexpr std::string_view kPrincess = "Princess";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kBombChest = "BombChest";
inline constexpr std::string_view kGoblin = "Goblin";
inline constexpr std::string_view kSpider = "Spider";
inline constexpr std::string_view kNiffle = "Niffle";  ///< The gold goblin.
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kRawGold = "RawGold";
inline constexpr std::string_view kChestCheckPoint =
    "ChestCheckPoint";  ///< The trigger that counts coins into a chest.
inline constexpr std::string_view kRock = "Rock";
inline constexpr std::string_view kWeight = "Weight";
inline constexpr std::string_view kSword = "Sword";
inline constexpr std::string_view kSaw = "Saw";  ///< Any killing edge.
inline constexpr std::string_view kToxicCloud = "ToxicCloud";
inline constexpr std::string_view kFrostCloud = "FrostCloud";
inline constexpr std::string_view kMagma = "Magma";             ///< A trigger area that burns.
inline constexpr std::string_view kLiquid = "Metaball_liquid";  ///< A drop of water or lava.
inline constexpr std::string_view kLavawall = "Lavawall";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kPin = "Pin";
inline constexpr std::string_view kBrokenWall = "BrokenWall";  ///< A wall that bombs break.

}  // namespace bw::Tags
