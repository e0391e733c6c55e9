#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/node.h"

namespace bw {

/// A track as it is written, before anyone knows what kind of value it holds.
struct TrackSource {
    const Node* keys = nullptr;
    std::string target;  ///< Empty when the track names only a property.
    std::string property;
    Ease ease = Ease::Smooth;
    bool absolute = false;
    float span = 1;     ///< The seconds over which a list of keys is spread.
    float stretch = 1;  ///< What the times of a map of keys are multiplied by.

    /// `value` turns one key's node into a number. With `pairs`, a list of two numbers is one value.
    Curve Read(const std::function<float(const Node&)>& value, bool pairs = false) const;
    /// For a plain number.
    Curve ReadNumbers() const;
    /// For values with nothing in between.
    Curve ReadSteps(const std::function<float(const Node&)>& value) const;
};

/// A clip as it is written (docs/animation.md), with the clips that it uses worked in. It points into the
/// nodes that it was read from, so it lasts only while an animator or a rig is being loaded.
struct ClipSource {
    struct Event {
        float time = 0;
        const Node* action = nullptr;
    };
    /// Gives the clip that a `use` names.
    using Lookup = std::function<const Node&(const Node& name)>;

    /// `settings` are the keys, beyond those of every clip, that are not tracks.
    static ClipSource Read(const Node& node, const Lookup& lookup,
                           std::span<const std::string_view> settings);

    /// Null when neither the clip nor one that it uses has it.
    const Node* Setting(std::string_view name) const;

    float length = 0;
    std::vector<TrackSource> tracks;  ///< Of two for the same property, the later one counts.
    std::vector<Event> events;
    std::vector<const Node*> settings;
};

}  // namespace bw
