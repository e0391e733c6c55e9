#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace bw::platform {
namespace {

constexpr int kSampleRate = 44100;  // That of the built sounds, so that loading never resamples.
constexpr int kBufferFrames = 1024;
constexpr int kFrameBytes = 2 * sizeof(int16_t);
constexpr int kChannelCount = 32;

class MixerAudio final : public AudioDevice {
public:
    MixerAudio() { Mix_AllocateChannels(kChannelCount); }

    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const Playback& playback) override {
        Mix_Chunk* clip = Load(playback.file);
        const int index = ClaimChannel();
        if (!clip || index < 0) return;
        Channel& channel = channels_[index];
        channel = {playback.voice, playback.loop};
        if (playback.from > 0) clip = channel.Skip(*clip, playback.from);
        SetVolume(playback.voice, playback.volume);
        Mix_PlayChannel(index, clip, playback.loop ? -1 : 0);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (const int index = ChannelOf(voice); index >= 0)
            Mix_Volume(index, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (const int index = ChannelOf(voice); index >= 0) (paused ? Mix_Pause : Mix_Resume)(index);
    }

    void Stop(VoiceId voice) override {
        if (const int index = ChannelOf(voice); index >= 0) Mix_HaltChannel(index);
    }

private:
    struct Channel {
        VoiceId voice = 0;
        bool loop = false;
        std::vector<Uint8> samples;
        Mix_Chunk chunk{};

        /// The mixer plays only from the top, so a later start needs a copy with its beginning moved.
        Mix_Chunk* Skip(const Mix_Chunk& clip, float seconds) {
            const size_t skipped =
                std::min<size_t>(static_cast<size_t>(seconds * kSampleRate) * kFrameBytes, clip.alen);
            samples.assign(clip.abuf + skipped, clip.abuf + clip.alen);
            if (loop) samples.insert(samples.end(), clip.abuf, clip.abuf + skipped);
            chunk = {0, samples.data(), static_cast<Uint32>(samples.size()), MIX_MAX_VOLUME};
            return &chunk;
        }
    };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    Mix_Chunk* Load(const std::string& file) {
        auto [entry, isNew] = clips_.try_emplace(file);
        if (isNew && !file.empty()) entry->second.reset(Mix_LoadWAV(file.c_str()));
        return entry->second.get();
    }

    int ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
    }

    /// A free channel, or else that of the oldest effect. A loop is never cut off.
    int ClaimChannel() {
        int oldest = -1;
        for (int i = 0; i < kChannelCount; ++i) {
            if (!Mix_Playing(i)) return i;
            if (!channels_[i].loop && (oldest < 0 || channels_[i].voice < channels_[oldest].voice))
                oldest = i;
        }
        if (oldest >= 0) Mix_HaltChannel(oldest);
        return oldest;
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> clips_;
    std::array<Channel, kChannelCount> channels_;
};

}  // namespace

void SilentAudio::Play(const Playback& playback) {
    if (recording) heard.push_back({playback});
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    if (Heard* found = Find(voice)) found->volume = volume;
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
    if (Heard* found = Find(voice)) found->paused = paused;
}

void SilentAudio::Stop(VoiceId voice) {
    if (Heard* found = Find(voice)) found->stopped = true;
}

SilentAudio::Heard* SilentAudio::Find(VoiceId voice) {
    const auto found = std::find_if(heard.rbegin(), heard.rend(),
                                    [voice](const Heard& entry) { return entry.voice == voice; });
    return found == heard.rend() ? nullptr : &*found;
}

std::unique_ptr<AudioDevice> OpenAudioDevice(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<MixerAudio>();
    }
    problem = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
}

}  // namespace bw::platform
