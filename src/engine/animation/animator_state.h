#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_value.h"
#include "engine/scene/event.h"

namespace bw {

/// Pairs a trigger's or a bool's name with a state's.
struct Transition {
    std::string cause;
    std::string state;
};

/// A clip of an Animator, bound to the objects that it moves.
struct AnimatorState {
    struct Track {
        AnimatedValue target;
        Curve curve;
        bool relative = false;
    };
    struct Cue {
        float time = 0;
        Event<> action;
    };

    std::string name;
    std::string next;
    float length = 0;
    float from = 0;
    float amount = 1;
    bool loop = false;
    bool keep = false;
    List<Transition> on;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    std::vector<Sprite> pictures;  ///< What the picture tracks' numbers stand for.

    bool Drives(const AnimatedValue& value) const;
};

/// Both are written as maps.
void Decode(const Node& node, const Decoder& decoder, List<Transition>& transitions);
void Decode(const Node& node, const Decoder& decoder, List<AnimatorState>& states);

void CopyValue(const AnimatorState& from, AnimatorState& to, const CopyMap& copies);

}  // namespace bw
