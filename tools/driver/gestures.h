#pragma once

#include <vector>

#include "driver/playtest.h"
#include "driver/target.h"

/// What a hand does, at a hand's speed. Each returns when the game has seen the last of it.
namespace bw::Gesture {

inline constexpr float kTapSeconds = 0.05f;
inline constexpr float kDragSeconds = 0.5f;

void Tap(Playtest& playtest, Vec2 screen, float seconds = kTapSeconds);
/// Moves a finger that is down; it follows a target that moves.
void Glide(Playtest& playtest, int finger, Target to, float seconds);
/// Presses the first target, passes through the others and lets go at the last.
void Drag(Playtest& playtest, const std::vector<Target>& path, float seconds = kDragSeconds);
/// Two fingers on opposite sides of a point. Their offset from it (in pixels) turns by `degrees` and grows by
/// the factor `growth`.
void TwoFingers(Playtest& playtest, Vec2 centre, Vec2 offset, float degrees, float growth, float seconds);

}  // namespace bw::Gesture
