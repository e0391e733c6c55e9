/*
 * Looks up clips by name and picks at random from lists; both answer with an empty clip when there
 * is nothing to find, which SoundManager treats as silence.
 */
#include "frame/sound/sound_prefab.h"

#include "engine/core/random.h"

namespace bw {

void Sound::Describe(Schema<Sound>& s) {
    s.Required("name", &Sound::name);
    s.Required("clip", &Sound::clip);
}

AudioClip RandomClip(const List<AudioClip>& clips) {
    return clips.empty() ? AudioClip{} : CosmeticRandom().Pick(clips);
}

void SoundPrefab::Describe(Schema<SoundPrefab>& s) {
    s.Optional("clips", &SoundPrefab::clips);
    s.Optional("coinClips", &SoundPrefab::coinClips);
    s.Optional("coinDestroyClips", &SoundPrefab::coinDestroyClips);
    s.Optional("killClips", &SoundPrefab::killClips);
    s.Optional("winClips", &SoundPrefab::winClips);
    s.Optional("loseClips", &SoundPrefab::loseClips);
    s.Optional("waterClips", &SoundPrefab::waterClips);
    s.Optional("lavaClips", &SoundPrefab::lavaClips);
}

AudioClip SoundPrefab::GetClip(SFX name) const {
    // Searching from the end lets a later entry override an earlier one: of two entries for
    // clickSFX the second is returned.
    for (auto sound = clips.rbegin(); sound != clips.rend(); ++sound) {
        if (sound->name == name) return sound->clip;
    }
    return {};
}

}  // namespace bw
