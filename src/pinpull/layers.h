#pragma once

/// The layers of the pin-pull modes. "layers.yaml" has the same numbers and says which of them meet.
namespace bw::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
inline constexpr int kGround = 8;
inline constexpr int kPin = 9;
inline constexpr int kCharacter = 10;
inline constexpr int kCoin = 11;
inline constexpr int kRock = 12;
inline constexpr int kCloud = 13;
inline constexpr int kTouch = 14;
inline constexpr int kRope = 15;
inline constexpr int kArrow = 16;
inline constexpr int kPinTip = 17;
inline constexpr int kLava = 18;
inline constexpr int kRubble = 19;
inline constexpr int kDead = 20;
inline constexpr int kTrip = 21;

}  // namespace bw::Layers
