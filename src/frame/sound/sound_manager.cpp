/*
 * Plays effects, music and lava through three separate audio sources. Effects asked for by name,
 * clip or list all end in the PlaySFX that takes a single clip, which plays at once or hands over
 * to a waiting sequence. A new track begins in StartTrack, reached directly or through
 * FadeChangeMusic, where `isChanging_` makes overlapping fades run one after another.
 */
#include "frame/sound/sound_manager.h"

#include "engine/device/prefs.h"
#include "engine/gameplay.h"

namespace bw {
namespace {

constexpr float kClickVolume = 0.5f;
constexpr float kDelayedBoost = 0.15f;
constexpr float kLoweredMusicVolume = 0.1f;
constexpr float kContinuedMusicVolume = 0.5f;
constexpr float kFadesPerSecond = 2;

bool IsSwitchedOn(const char* key) {
    // A key that was never saved reads as 1, so a switch is on until the player turns it off.
    return Prefs::GetInt(key, 1) == 1;
}

}  // namespace

BW_COMPONENT(SoundManager);
BW_COMPONENT(ClipPlayer);

void SoundManager::Describe(Schema<SoundManager>& s) {
    s.Required("sfxPlayer", &SoundManager::sfxPlayer);
    s.Required("musicPlayer", &SoundManager::musicPlayer);
    s.Required("lavaSource", &SoundManager::lavaSource);
    s.Required("soundPrefab", &SoundManager::soundPrefab);
    s.Method("PlayClickSFX", &SoundManager::PlayClickSFX);
}

void SoundManager::OnCreate() {
    if (!Instance) Instance = this;
}

bool SoundManager::IsSFXEnabled() {
    return IsSwitchedOn("SoundOn");
}

void SoundManager::PlaySFX(const AudioClip& clip, float vol, float time) {
    if (!clip || !IsSFXEnabled()) return;
    if (time == 0) {
        sfxPlayer->PlayOneShot(clip, vol);
    } else {
        // The sound switch was tested when the effect was asked for, not when it is heard. A
        // delayed effect is louder: volume 0.5 becomes 0.65.
        StartSequence(PlayLater(clip, vol + kDelayedBoost, time));
    }
}

// Takes the clip by value, since the caller's reference may be gone when the wait ends.
Sequence SoundManager::PlayLater(AudioClip clip, float vol, float time) {
    co_await Seconds(time);
    sfxPlayer->PlayOneShot(clip, vol);
}

void SoundManager::PlayClickSFX() {
    PlaySFX(SFX::clickSFX, kClickVolume);
}

void SoundManager::StopSFX() {
    sfxPlayer->Stop();
    StopLava();
}

void SoundManager::PlayMusic(SFX name, float vol) {
    if (musicPlayer->IsPlaying()) {
        if (IsSwitchedOn("Music")) ChangeMusic(name, vol, false, false);
    } else if (const AudioClip clip = soundPrefab.GetClip(name)) {
        musicPlayer->SetVolume(vol);
        StartTrack(clip);
    }
}

void SoundManager::ChangeMusic(SFX name, float vol, bool noFade, bool useTime) {
    const AudioClip clip = soundPrefab.GetClip(name);
    if (!clip || !IsSwitchedOn("MusicOn")) return;
    if (!noFade) {
        StartSequence(FadeChangeMusic(clip, Clamp01(vol)));
        return;
    }
    musicPlayer->SetVolume(vol);
    if (clip == musicPlayer->clip && musicPlayer->IsPlaying()) return;
    // The position is read before StartTrack replaces the clip.
    StartTrack(clip, useTime ? musicPlayer->PlaybackTime() : 0);
}

Sequence SoundManager::FadeChangeMusic(AudioClip clip, float vol) {
    if (clip != musicPlayer->clip) Log("ISISIS:{}", isChanging_ ? "True" : "False");
    // Which track is on is only known once the fade before this one has ended.
    while (isChanging_) co_await NextFrame();
    if (clip != musicPlayer->clip) {
        // Nothing is awaited between the loop above and this, so of several waiting fades just one
        // goes on and the others keep waiting.
        isChanging_ = true;
        const float startVolume = musicPlayer->Volume();
        while (musicPlayer->Volume() > 0) {
            // The step scales with the starting volume, so a fade out takes about half a second:
            // from 0.8 it falls by 1.6 a second.
            musicPlayer->SetVolume(musicPlayer->Volume() - Time::Delta() * kFadesPerSecond * startVolume);
            co_await NextFrame();
        }
        StartTrack(clip);
        while (musicPlayer->Volume() < vol) {
            musicPlayer->SetVolume(musicPlayer->Volume() + Time::Delta() * kFadesPerSecond * vol);
            co_await NextFrame();
        }
        isChanging_ = false;
    } else if (!musicPlayer->IsPlaying()) {
        StartTrack(clip);
    }
    // Takes off the overshoot of the last step, and is the only change when that track is already
    // playing.
    musicPlayer->SetVolume(vol);
}

void SoundManager::StartTrack(const AudioClip& clip, float from) {
    musicPlayer->clip = clip;
    musicPlayer->PlayFrom(from);
    if (!IsSwitchedOn("MusicOn")) musicPlayer->Pause();
}

void SoundManager::StopMusic() {
    if (musicPlayer->IsPlaying()) musicPlayer->SetVolume(kLoweredMusicVolume);
}

void SoundManager::PauseMusic() {
    musicPlayer->Pause();
}

void SoundManager::ContinueMusic() {
    if (musicPlayer->IsPlaying()) {
        // StopMusic leaves the track playing, so only the volume has to come back, to 0.5 whatever
        // it was before.
        musicPlayer->SetVolume(kContinuedMusicVolume);
    } else {
        musicPlayer->Resume();
    }
}

void SoundManager::PlayLavaSource() {
    if (IsSFXEnabled()) lavaSource->Play();
}

void ClipPlayer::Describe(Schema<ClipPlayer>& s) {
    s.Required("clipSFX", &ClipPlayer::clipSFX);
    s.Method("Play", &ClipPlayer::Play);
}

}  // namespace bw
