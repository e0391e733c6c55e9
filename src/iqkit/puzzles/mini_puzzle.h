#pragma once

#include "engine/gameplay.h"
#include "frame/sound/sound_manager.h"

namespace bw {

/// A puzzle that needs no host: it gives its result straight to the level map.
class MiniPuzzle : public Component {
public:
    /// The level's own flourishes, for a result that counts. The result screen comes 1.5 s after a win.
    Event<> onWin, onLose;

    static void Describe(Schema<MiniPuzzle>& s);

protected:
    void Solve();
    void Fail();
    /// A stray tap, which the map's allowance decides about.
    void Miss();
};

/// The mini-puzzles' sounds, at their usual volume.
inline void PlayPuzzleSound(SFX sound, float volume = 0.8f) {
    SoundManager::Instance->PlaySFX(sound, volume);
}

}  // namespace bw
