#pragma once

#include <optional>
#include <string_view>

namespace bw {

/// Of the hiss with which something catches fire.
inline constexpr float kSmokeVolume = 0.3f;

/// When a falling thing kills whoever it lands on.
struct Crush {
    float impulse;  ///< The least that does it.
    float margin;   ///< It must strike more than this above the victim's middle.
    float volume;   ///< Of the thump.
};

/// What kills one kind of character. Lava drops burn them all.
struct HazardTable {
    std::string_view deathClip;
    bool isCutBySaws = false;
    std::string_view poisonClip;  ///< Empty: gas does it no harm.
    bool freezes = false;
    bool burnsInMagma = false;
    std::optional<Crush> underObject;  ///< A rock, a weight or a sword.
    std::optional<Crush> underChest;
    float lavaVolume = kSmokeVolume;
    bool thumpsOnSolidSaws = true;
    bool thudsOnGround = true;
    bool weighsFirstContact = false;  ///< A blow is the first contact point's impulse, not the largest.
};

// clang-format off
//                                              death       saws   gas              frost  magma  under an object         under a chest         lava's hiss   saw's thump  thud   first
inline constexpr HazardTable kHeroHazards       {"gethit",   true,  "gethit_poison", true,  true,  Crush{4.5f, 0.3f, 0.5f}, Crush{5, 0.4f, 0.5f}};
inline constexpr HazardTable kPrincessHazards   {"die(red)", true,  "die(red)",      true,  false, Crush{4, 0.3f, 0.8f},    Crush{3, 0, 0.8f},    kSmokeVolume, true,        true,  true};
inline constexpr HazardTable kChestHazards      {"",         false, "",              false, false, std::nullopt,            std::nullopt,         0.5f};
inline constexpr HazardTable kGoblinHazards     {"die",      true,  "die_poisongas", true,  false, Crush{2, 0, 0.5f},       Crush{2, 0, 0.5f}};
inline constexpr HazardTable kSpiderHazards     {"die",      true,  "",              true,  false, Crush{4, 0, 0.8f},       Crush{4, 0, 0.8f},    kSmokeVolume, true,        false};
inline constexpr HazardTable kGoldGoblinHazards {"die",      true,  "gethit_poison", true,  true,  Crush{4.5f, 0, 0.5f},    Crush{5, 0.4f, 0.5f}, kSmokeVolume, false};
// clang-format on

}  // namespace bw
