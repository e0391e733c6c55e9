#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "platform/sound_file.h"

namespace bw::platform {
namespace {

constexpr int kSampleRate = 44100;  // That of the built sounds, so that loading never resamples.
constexpr int kBufferFrames = 1024;
constexpr int kFrameBytes = 2 * sizeof(int16_t);
constexpr int kChannelCount = 32;
// A file this small decodes in well under a millisecond, so a first playing that finds it unready decodes
// it at once; a longer one starts as soon as the decoder thread has it, a few hundredths of a second late.
constexpr uintmax_t kDecodeAtOnceBytes = 48 * 1024;

/// Sounds are compressed on disk and decoded whole before they play. Decoding a tune takes tens of
/// milliseconds, far too long for a frame, so a thread of the device's own decodes every prepared file in the
/// background, those asked to play first.
class MixerAudio final : public AudioDevice {
public:
    MixerAudio() {
        Mix_AllocateChannels(kChannelCount);
        decoder_ = std::thread([this] { Decode(); });
    }

    ~MixerAudio() override {
        {
            const std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_all();
        decoder_.join();
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare(const std::vector<std::string>& files) override {
        const std::lock_guard lock(mutex_);
        for (const std::string& file : files) {
            Clip& clip = clips_[file];
            if (clip.state != Clip::State::Unknown) continue;
            clip.state = Clip::State::Queued;
            queue_.push_back(file);
        }
        wake_.notify_all();
    }

    void Play(const Playback& playback) override {
        if (playback.file.empty()) return;
        std::unique_lock lock(mutex_);
        Clip& clip = clips_[playback.file];
        if (clip.state == Clip::State::Unknown || clip.state == Clip::State::Queued) {
            std::error_code unreadable;
            if (std::filesystem::file_size(playback.file, unreadable) <= kDecodeAtOnceBytes) {
                std::erase(queue_, playback.file);
                DecodeInto(clip, playback.file);
            } else {
                std::erase(queue_, playback.file);
                queue_.push_front(playback.file);
                clip.state = Clip::State::Queued;
                wake_.notify_all();
            }
        }
        if (clip.state == Clip::State::Failed) return;
        const int index = ClaimChannel();
        if (index < 0) return;
        Channel& channel = channels_[index];
        channel = {playback.voice, playback.loop, playback.file, playback.volume, false, playback.from};
        if (clip.state == Clip::State::Ready) Start(index, clip);
    }

    void SetVolume(VoiceId voice, float volume) override {
        const std::lock_guard lock(mutex_);
        if (const int index = ChannelOf(voice); index >= 0) {
            channels_[index].volume = volume;
            Mix_Volume(index, MixerVolume(volume));
        }
    }

    void SetPaused(VoiceId voice, bool paused) override {
        const std::lock_guard lock(mutex_);
        if (const int index = ChannelOf(voice); index >= 0) {
            channels_[index].paused = paused;
            if (channels_[index].waitingFor.empty()) (paused ? Mix_Pause : Mix_Resume)(index);
        }
    }

    void Stop(VoiceId voice) override {
        const std::lock_guard lock(mutex_);
        if (const int index = ChannelOf(voice); index >= 0) {
            channels_[index].waitingFor.clear();
            Mix_HaltChannel(index);
        }
    }

private:
    struct Clip {
        enum class State { Unknown, Queued, Decoding, Ready, Failed };
        State state = State::Unknown;
        DecodedSound sound;
        Mix_Chunk chunk{};
    };
    struct Channel {
        VoiceId voice = 0;
        bool loop = false;
        std::string waitingFor;  ///< The file of a playing that starts once it is decoded.
        float volume = 1;
        bool paused = false;
        float from = 0;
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

    static int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

    /// Called with the lock held, which it lets go while it decodes.
    void DecodeInto(Clip& clip, const std::string& file, std::unique_lock<std::mutex>* lock = nullptr) {
        clip.state = Clip::State::Decoding;
        DecodedSound sound;
        std::string problem;
        if (lock) lock->unlock();
        const bool decoded = DecodeSoundFile(file, sound, problem);
        if (lock) lock->lock();
        if (!decoded) {
            clip.state = Clip::State::Failed;
            SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "%s", problem.c_str());
            return;
        }
        clip.sound = std::move(sound);
        clip.chunk = {0, reinterpret_cast<Uint8*>(clip.sound.samples.data()),
                      static_cast<Uint32>(clip.sound.samples.size() * sizeof(int16_t)), MIX_MAX_VOLUME};
        clip.state = Clip::State::Ready;
    }

    void Decode() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            if (quitting_) return;
            const std::string file = queue_.front();
            queue_.pop_front();
            Clip& clip = clips_[file];
            if (clip.state != Clip::State::Queued) continue;
            DecodeInto(clip, file, &lock);
            for (int i = 0; i < kChannelCount; ++i) {
                if (channels_[i].waitingFor != file) continue;
                if (clip.state == Clip::State::Ready) {
                    Start(i, clip);
                } else {
                    channels_[i].waitingFor.clear();
                }
            }
        }
    }

    void Start(int index, const Clip& clip) {
        Channel& channel = channels_[index];
        channel.waitingFor.clear();
        Mix_Chunk* chunk = const_cast<Mix_Chunk*>(&clip.chunk);
        if (channel.from > 0) chunk = channel.Skip(clip.chunk, channel.from);
        Mix_Volume(index, MixerVolume(channel.volume));
        Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0);
        if (channel.paused) Mix_Pause(index);
    }

    int ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channels_, voice, &Channel::voice);
        return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
    }

    bool Busy(int index) const { return Mix_Playing(index) || !channels_[index].waitingFor.empty(); }

    /// A free channel, or else that of the oldest effect. A loop is never cut off.
    int ClaimChannel() {
        int oldest = -1;
        for (int i = 0; i < kChannelCount; ++i) {
            if (!Busy(i)) return i;
            if (!channels_[i].loop && (oldest < 0 || channels_[i].voice < channels_[oldest].voice))
                oldest = i;
        }
        if (oldest >= 0) {
            channels_[oldest].waitingFor.clear();
            Mix_HaltChannel(oldest);
        }
        return oldest;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool quitting_ = false;
    std::map<std::string, Clip> clips_;  // A map, so that a clip stays where the mixer reads it.
    std::array<Channel, kChannelCount> channels_;
    std::thread decoder_;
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
