#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/system.h"
#include "platform/audio_device.h"

namespace bw {

/// Keeps track of everything that sounds, by counting ticks, and tells the device. Game code uses
/// `AudioSource` and `AudioListener`.
class AudioSystem final : public System {
public:
    struct Request {
        Ref<AudioSource> source;
        AudioClip clip;
        float gain = 1;
        bool loop = false;
        float from = 0;
    };

    /// Plays to nobody.
    AudioSystem() : device_(silence_) {}
    /// The device must outlive the world.
    explicit AudioSystem(platform::AudioDevice& device) : device_(device) {}
    ~AudioSystem() override;

    platform::VoiceId Start(const Request& request);
    /// Copies of a clip that start in one tick would add up in phase and distort: only the loudest plays.
    void StartOneShot(const Request& request);
    void StopVoice(platform::VoiceId id);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    float PlaybackTime(platform::VoiceId id) const;

    /// Passes changed volumes and pauses on to the device.
    void Refresh();
    void EndTick() override;

    float listenerVolume = 1;
    bool listenerPaused = false;
    bool inBackground = false;

private:
    struct Voice : Request {
        platform::VoiceId id = 0;
        int64_t ticksPlayed = 0;
        bool paused = false;
        float deviceVolume = 0;
        bool devicePaused = false;

        double Elapsed() const;
    };

    float VolumeOf(const Voice& voice) const;
    template <class Test>
    void StopWhere(Test test);

    platform::SilentAudio silence_;
    platform::AudioDevice& device_;
    std::vector<Voice> voices_;
};

}  // namespace bw
