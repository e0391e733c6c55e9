#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"

namespace bw {

struct Decoder;
struct TrackSource;

/// One number that a clip can drive, on an object or on a bone.
enum class Channel : uint8_t {
    X,
    Y,
    Angle,
    ScaleX,
    ScaleY,
    Red,
    Green,
    Blue,
    Alpha,
    Flag,     ///< 0 or 1.
    Picture,  ///< An index into the clip's owner's pictures.
    Number,
};
inline constexpr int kChannelCount = static_cast<int>(Channel::Number) + 1;

constexpr bool IsScale(Channel channel) {
    return channel == Channel::ScaleX || channel == Channel::ScaleY;
}

constexpr bool IsColor(Channel channel) {
    return channel >= Channel::Red && channel <= Channel::Alpha;
}

struct ChannelCurve {
    Channel channel;
    Curve curve;
};
using ChannelCurves = std::vector<ChannelCurve>;

/// The curves of a track on `x`, `y`, `at`, `angle`, `scale`, `scaleX`, `scaleY` or `active`; none for any
/// other.
ChannelCurves ReadPoseTrack(const TrackSource& track);
ChannelCurves ReadVectorTrack(const TrackSource& track);
/// Red, green, blue and alpha, in that order.
ChannelCurves ReadColorTrack(const TrackSource& track, const Decoder& decoder);
ChannelCurves ReadFlagTrack(const TrackSource& track);

}  // namespace bw
