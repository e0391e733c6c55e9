#pragma once

#include <string>
#include <string_view>

#include "engine/content/decode.h"

namespace bw {

/// A field that names a sound: `hazards/bomb` is the entry `bomb` of "audio/hazards.yaml". An empty one,
/// written `none`, plays nothing.
struct AudioClip {
    std::string name;
    float seconds = 0;

    /// For code that names a sound itself. Throws a ContentError when there is no such sound.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip& other) const { return name == other.name; }
};

void Decode(const Node& node, const Decoder& decoder, AudioClip& value);

}  // namespace bw
