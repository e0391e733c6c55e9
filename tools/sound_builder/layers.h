#pragma once

#include "engine/content/node.h"
#include "wave.h"

namespace bw::sound {

/// Synthesises a recipe's `layers` into `samples`, `semitones` higher than written. `seed` decides the noise
/// and the scatter of repeats.
void RenderLayers(const Node& layers, float semitones, unsigned seed, Samples& samples);

}  // namespace bw::sound
