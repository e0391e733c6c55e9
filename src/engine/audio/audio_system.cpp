/*
 * Keeps a list of voices whose progress is counted in ticks, and mirrors it to the audio device.
 * Start and StartOneShot add voices, the Stop methods remove them here and on the device, and
 * EndTick moves time on and drops those that have run out. Each voice remembers the volume and
 * pause last sent to the device; Refresh compares these with what should hold now, so it must
 * follow any change to them.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/time.h"

namespace bw {
namespace {

/// A device outlives its worlds, so the numbers run on through all of them.
platform::VoiceId lastVoice = 0;

}  // namespace

double AudioSystem::Voice::Elapsed() const {
    return from + static_cast<double>(ticksPlayed) / Time::kTicksPerSecond;
}

template <class Test>
void AudioSystem::StopWhere(Test test) {
    // The device is told first, while the ids are still in the list.
    for (const Voice& voice : voices_) {
        if (test(voice)) device_.Stop(voice.id);
    }
    std::erase_if(voices_, test);
}

AudioSystem::~AudioSystem() {
    StopWhere([](const Voice&) { return true; });
}

platform::VoiceId AudioSystem::Start(const Request& request) {
    Voice& voice = voices_.emplace_back(Voice{request, ++lastVoice});
    // A start before 0 becomes 0, and one past the end wraps round: 5 seconds into a clip of 2
    // starts at 1.
    voice.from = std::fmod(std::max(request.from, 0.f), request.clip.seconds);
    voice.deviceVolume = VolumeOf(voice);
    device_.Play({voice.id, voice.clip.name, GameContent().Locate("audio/" + voice.clip.name + ".ogg"),
                  voice.deviceVolume, voice.loop, voice.from});
    // The voice starts unpaused, so this pauses it at once if the listener is paused or the app is
    // in the background.
    Refresh();
    return voice.id;
}

void AudioSystem::StartOneShot(const Request& request) {
    // A twin has not yet played a tick. Gains of 0.4 and then 0.7 leave one voice at 0.7.
    const auto twin = std::ranges::find_if(voices_, [&](const Voice& voice) {
        return voice.ticksPlayed == 0 && !voice.loop && voice.source == request.source &&
               voice.clip == request.clip;
    });
    if (twin == voices_.end()) {
        Start(request);
    } else {
        twin->gain = std::max(twin->gain, request.gain);
        Refresh();
    }
}

void AudioSystem::StopVoice(platform::VoiceId id) {
    StopWhere([id](const Voice& voice) { return voice.id == id; });
}

void AudioSystem::Stop(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source == &source; });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.source == &source) voice.paused = paused;
    }
    Refresh();
}

// Looks only at the source's own pause, so it stays true while the listener is paused.
bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_,
                               [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

float AudioSystem::PlaybackTime(platform::VoiceId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    // A loop's elapsed time runs on past its length: 3.5 seconds into a loop of 2 gives 1.5.
    return voice == voices_.end() ? 0 : static_cast<float>(std::fmod(voice->Elapsed(), voice->clip.seconds));
}

float AudioSystem::VolumeOf(const Voice& voice) const {
    return voice.source ? Clamp01(voice.gain * voice.source->Volume() * listenerVolume) : 0;
}

void AudioSystem::Refresh() {
    for (Voice& voice : voices_) {
        const float volume = VolumeOf(voice);
        const bool paused = voice.paused || listenerPaused || inBackground;
        if (std::exchange(voice.deviceVolume, volume) != volume) device_.SetVolume(voice.id, volume);
        if (std::exchange(voice.devicePaused, paused) != paused) device_.SetPaused(voice.id, paused);
    }
}

void AudioSystem::EndTick() {
    for (Voice& voice : voices_) {
        // `devicePaused` covers the source, the listener and the background, so a held voice keeps
        // its place.
        if (!voice.devicePaused) ++voice.ticksPlayed;
    }
    // The device is left to finish these by itself: its clock is not quite ours.
    std::erase_if(voices_,
                  [](const Voice& voice) { return !voice.loop && voice.Elapsed() >= voice.clip.seconds; });
}

}  // namespace bw
