/*
 * Gives components and game code their controls over AudioSystem, which holds the voices. A source
 * keeps its settings and the id of its main voice; its one-shots are found through the source
 * itself. The device learns of a changed volume or pause only in Refresh, so the setters that
 * write such a value call it afterwards.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

AudioSystem& Audio() {
    return GetSystem<AudioSystem>();
}

}  // namespace

BW_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& s) {
    s.Optional("clip", &AudioSource::clip);
    s.Optional("loop", &AudioSource::loop);
    s.Optional("playOnEnable", &AudioSource::playOnEnable);
    s.Optional("volume", &AudioSource::volume_).Min(0);
    s.Method("Play", &AudioSource::Play);
    s.Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayFrom(float seconds) {
    // The old voice stops even when no new one can start. `voice_` then keeps an id that matches
    // nothing, as ids are not reused. One-shots play on.
    Audio().StopVoice(voice_);
    if (clip && IsLive()) voice_ = Audio().Start({this, clip, 1, loop, seconds});
}

void AudioSource::PlayOneShot(const AudioClip& effect, float volumeScale) {
    if (effect && IsLive()) Audio().StartOneShot({this, effect, Clamp01(volumeScale)});
}

void AudioSource::Pause() {
    Audio().SetPaused(*this, true);
}

void AudioSource::Resume() {
    Audio().SetPaused(*this, false);
}

void AudioSource::Stop() {
    Audio().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Audio().IsPlaying(*this);
}

float AudioSource::PlaybackTime() const {
    return Audio().PlaybackTime(voice_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Audio().Refresh();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// The flag belongs to the whole system, so one source's call holds all voices. Repeated calls do
// no harm, as Refresh passes on only changes.
void AudioSource::OnAppPause(bool paused) {
    Audio().inBackground = paused;
    Audio().Refresh();
}

bool AudioListener::IsPaused() {
    return Audio().listenerPaused;
}

void AudioListener::SetPaused(bool paused) {
    Audio().listenerPaused = paused;
    Audio().Refresh();
}

float AudioListener::Volume() {
    return Audio().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    Audio().listenerVolume = Clamp01(volume);
    Audio().Refresh();
}

}  // namespace bw
