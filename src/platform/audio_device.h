#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw::platform {

/// Names one playing of a sound. The caller numbers them, from 1.
using VoiceId = uint64_t;

struct Playback {
    VoiceId voice = 0;
    std::string name;  ///< The clip's name in the content.
    std::string file;  ///< Its Ogg Vorbis file; empty when the sounds have not been built.
    float volume = 1;  ///< 0 to 1.
    bool loop = false;
    float from = 0;  ///< Seconds into the clip.
};

/// The loudspeaker. It only takes orders and reports nothing back, so the game plays the same with any
/// device. An order for a voice that has ended is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Readies these files ahead of their first playing, so that it costs no time then. Optional.
    virtual void Prepare(const std::vector<std::string>& files) { (void)files; }
    virtual void Play(const Playback& playback) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

/// For a machine without sound and for runs without a window.
class SilentAudio final : public AudioDevice {
public:
    struct Heard : Playback {
        bool paused = false;
        bool stopped = false;
    };

    /// While set, `heard` keeps every playback with its latest state.
    bool recording = false;
    std::vector<Heard> heard;

    void Play(const Playback& playback) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    Heard* Find(VoiceId voice);
};

/// The machine's sound output. Where there is none it gives a silent device and the reason in `problem`.
std::unique_ptr<AudioDevice> OpenAudioDevice(std::string& problem);

}  // namespace bw::platform
