#pragma once

#include <vector>

#include "engine/content/node.h"

namespace bw::sound {

struct Note {
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    int key = 0;        ///< MIDI numbering.
    int velocity = 0;   ///< 1 to 127.
};

/// What one instrument plays.
struct Staff {
    static constexpr int kDrums = -1;

    int program = 0;  ///< General MIDI, from 0; or `kDrums`.
    float volume = 1;
    float pan = 0;  ///< -1 is left, 1 is right.
    std::vector<Note> notes;
};

/// Works a recipe's `tempo`, `chords` and `staves` out into notes (docs/sound.md).
std::vector<Staff> ReadScore(const Node& recipe);

}  // namespace bw::sound
