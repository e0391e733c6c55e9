#pragma once

#include "engine/audio/audio_source.h"
#include "frame/sound/sound_prefab.h"

namespace bw {

/// Plays the game's effects, its one music track and the lava's rumble, within the player's settings.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> musicPlayer;
    Ref<AudioSource> lavaSource;
    SoundPrefab soundPrefab;

    static void Describe(Schema<SoundManager>& s);

    /// The settings' sound switch.
    static bool IsSFXEnabled();

    /// `time` delays the effect by that much game time. An empty clip plays nothing.
    void PlaySFX(const AudioClip& clip, float vol = 1, float time = 0);
    void PlaySFX(SFX name, float vol = 1, float time = 0) { PlaySFX(soundPrefab.GetClip(name), vol, time); }
    /// One of the clips at random; nothing for an empty list.
    void PlaySFX(const List<AudioClip>& clips, float vol = 1) { PlaySFX(RandomClip(clips), vol); }
    void PlayClickSFX();
    /// Cuts off every effect and the lava.
    void StopSFX();

    /// Starts the track, or fades over to it. With the music switched off it waits, paused.
    void PlayMusic(SFX name, float vol);
    /// Only sets the volume when that track is on already. `useTime` keeps the position in a `noFade` change.
    void ChangeMusic(SFX name, float vol, bool noFade, bool useTime);
    /// Lowers the music to a murmur; it keeps playing.
    void StopMusic();
    void PauseMusic();
    void ContinueMusic();

    void PlayLavaSource();
    void StopLava() { lavaSource->Stop(); }

    /// Called around a full-screen advertisement. The listener's pause already silences everything.
    void PauseForAds() {}
    void ContinueForAds() {}

    void OnCreate() override;

private:
    Sequence PlayLater(AudioClip clip, float vol, float time);
    Sequence FadeChangeMusic(AudioClip clip, float vol);
    void StartTrack(const AudioClip& clip, float from = 0);

    bool isChanging_ = false;
};

/// Lets a button or an animation play a clip.
class ClipPlayer : public Component {
public:
    AudioClip clipSFX;

    static void Describe(Schema<ClipPlayer>& s);

    void Play() { SoundManager::Instance->PlaySFX(clipSFX); }
};

}  // namespace bw
