#pragma once

#include <string>

namespace bw {

class Rig;

/// The skin that the hero wears now: the seasonal one in the Halloween mode, otherwise the player's choice,
/// or the first when the saved choice is none of the rig's.
std::string HeroSkin(const Rig& rig);

}  // namespace bw
