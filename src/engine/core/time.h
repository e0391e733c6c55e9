#pragma once

#include <cstdint>

/// The simulation's clocks, in seconds. Game time follows the time scale; real time counts ticks regardless.
/// Neither looks at the machine's clock, so a run repeats exactly.
namespace bw::Time {

inline constexpr int kTicksPerSecond = 60;
inline constexpr float kRealDelta = 1.f / kTicksPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

/// The game time that this tick covers; `kPhysicsStep` while a physics step runs.
float Delta();
double Now();
double RealNow();
int64_t TickCount();

float Scale();
/// 0 stops game time and physics from the next tick on, but not updates, input or real-time waits.
void SetScale(float scale);

}  // namespace bw::Time
