/*
 * Reads particle values from nodes through the readers that vectors and animation clips already
 * have.
 */
#include "engine/particles/particle_settings.h"

#include "engine/animation/channel.h"
#include "engine/animation/clip_source.h"

namespace bw {

void Decode(const Node& node, const Decoder& decoder, Span& value) {
    Vec2 ends;
    Decode(node, decoder, ends);
    value = {ends.x, ends.y};
}

void Decode(const Node& node, const Decoder&, Curve& value) {
    value = TrackSource{.keys = &node}.ReadNumbers();
}

void Decode(const Node& node, const Decoder& decoder, Gradient& value) {
    ChannelCurves curves = ReadColorTrack({.keys = &node, .ease = Ease::Linear}, decoder);
    // `ReadColorTrack` must give at least as many curves as there are channels, in the order that
    // `Gradient::At` reads them.
    for (size_t i = 0; i < value.channels.size(); ++i) value.channels[i] = std::move(curves[i].curve);
}

}  // namespace bw
