#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/popups/panel.h"

namespace bw {

class Text;

/// Counts the levels down when a player out of energy is set back within a pack, then closes by itself.
class LevelRewindPanel : public Panel {
public:
    static inline Ref<LevelRewindPanel> Instance;

    Ref<Text> levelText;  ///< The level's place in its pack, from 1 to 10.
    Ref<Text> packText;
    AudioClip rewindSFX;

    static void Describe(Schema<LevelRewindPanel>& s);
    void PostInit() override;

    void SetUp(int from, int to);

private:
    Sequence DoRewind(int from, int to);

    float defaultSize_ = 0;
};

}  // namespace bw
