#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/enum.h"
#include "engine/scene/schema.h"

namespace bw {

/// The sounds that code asks for by name. `theme` and `menutheme` are music.
BW_ENUM(SFX, clickSFX, theme, popUpOpen, popUpClose, backhome, nextLevel, openGame, restart, endgame,
        endgamefail, firework, clap, purchase, win1, win2, lose1, lose2, pinBlock, lavaAppear, dragpin,
        menutheme, smoke, slice, drop, bodydropchest, switchpad, ice, trap, correct, buttonAppear, wrong);

struct Sound {
    SFX name{};
    AudioClip clip;

    static void Describe(Schema<Sound>& s);
};

/// One of the clips, by the cosmetic stream; empty for an empty list.
AudioClip RandomClip(const List<AudioClip>& clips);

/// The game's clip table.
struct SoundPrefab {
    List<Sound> clips;
    List<AudioClip> coinClips;
    List<AudioClip> coinDestroyClips;
    List<AudioClip> killClips;
    List<AudioClip> winClips;
    List<AudioClip> loseClips;
    List<AudioClip> waterClips;
    List<AudioClip> lavaClips;

    static void Describe(Schema<SoundPrefab>& s);

    /// The last entry of that name; empty when there is none.
    AudioClip GetClip(SFX name) const;
    AudioClip GetWinClip() const { return RandomClip(winClips); }
    AudioClip GetLoseClip() const { return RandomClip(loseClips); }
    AudioClip GetCoinClip() const { return RandomClip(coinClips); }
    AudioClip GetCoinDestroyClip() const { return RandomClip(coinDestroyClips); }
    AudioClip GetWaterClips() const { return RandomClip(waterClips); }
    AudioClip GetLavaClip() const { return RandomClip(lavaClips); }
    AudioClip GetKillClip(int id) const { return killClips[id]; }
};

}  // namespace bw
