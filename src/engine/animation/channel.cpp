/*
 * Reads a written track into curves, one for each channel that it drives. ReadPoseTrack picks the
 * reader by property name, while the vector, colour and flag readers turn keys that are not plain
 * numbers into numbers. Times and easings are left to the track, which walks its keys once for
 * each curve.
 */
#include "engine/animation/channel.h"

#include "engine/animation/clip_source.h"
#include "engine/content/decode.h"

namespace bw {

ChannelCurves ReadPoseTrack(const TrackSource& track) {
    const std::string& name = track.property;
    if (name == "at") return ReadVectorTrack(track);
    if (name == "active") return ReadFlagTrack(track);
    if (name == "x") return {{Channel::X, track.ReadNumbers()}};
    if (name == "y") return {{Channel::Y, track.ReadNumbers()}};
    if (name == "angle") return {{Channel::Angle, track.ReadNumbers()}};

    ChannelCurves curves;
    // Plain "scale" passes both tests, so its numbers drive both axes alike.
    if (name == "scale" || name == "scaleX") curves.push_back({Channel::ScaleX, track.ReadNumbers()});
    if (name == "scale" || name == "scaleY") curves.push_back({Channel::ScaleY, track.ReadNumbers()});
    return curves;
}

ChannelCurves ReadVectorTrack(const TrackSource& track) {
    const auto axis = [&](size_t index) {
        const auto part = [&](const Node& key) {
            if (!key.IsList() || key.items.size() != 2) key.Fail("a key of this track is [x, y]");
            return key.items[index].AsFloat();
        };
        // Pairs are on so that a bare [3, 4] is one fixed position; otherwise 3 would be taken for
        // a key and fail the check above.
        return track.Read(part, true);
    };
    return {{Channel::X, axis(0)}, {Channel::Y, axis(1)}};
}

ChannelCurves ReadColorTrack(const TrackSource& track, const Decoder& decoder) {
    const auto part = [&](float Color::*member) {
        return track.Read([&](const Node& key) {
            Color color;
            Decode(key, decoder, color);
            return color.*member;
        });
    };
    return {{Channel::Red, part(&Color::r)},
            {Channel::Green, part(&Color::g)},
            {Channel::Blue, part(&Color::b)},
            {Channel::Alpha, part(&Color::a)}};
}

ChannelCurves ReadFlagTrack(const TrackSource& track) {
    return {{Channel::Flag, track.ReadSteps([](const Node& key) { return key.AsBool() ? 1.f : 0.f; })}};
}

}  // namespace bw
