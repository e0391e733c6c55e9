#pragma once

#include <array>

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace bw {

/// A number that each particle draws for itself; written `[low, high]`, or one number for both.
struct Span {
    float low = 0;
    float high = 0;

    float Draw(RandomStream& random) const { return random.Range(low, high); }
};

/// A colour that changes over a particle's life; white without keys.
struct Gradient {
    std::array<Curve, 4> channels;

    Color At(float life) const {
        return {channels[0].At(life), channels[1].At(life), channels[2].At(life), channels[3].At(life)};
    }
};

/// Where particles are born: anywhere in a circle, on its rim, in a box, or on the opaque parts of a picture.
BW_ENUM(EmitterShape, Circle, Ring, Box, Sprite);
/// Whether particles stay where they were born or move with the emitter.
BW_ENUM(ParticleSpace, World, Local);

void Decode(const Node& node, const Decoder& decoder, Span& value);
/// Keys as in a clip, over the time from 0 to 1.
void Decode(const Node& node, const Decoder& decoder, Curve& value);
void Decode(const Node& node, const Decoder& decoder, Gradient& value);

}  // namespace bw
