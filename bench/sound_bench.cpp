// What a sound costs the frame that first plays it (docs/sound.md).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/content/content.h"
#include "platform/audio_device.h"
#include "platform/folders.h"
#include "platform/sound_file.h"
#include "stopwatch.h"

namespace bw {
namespace {

/// The largest built sound, which is the slowest to decode.
std::string LongestSound(const Content& content) {
    std::string longest;
    uintmax_t most = 0;
    for (const std::string& path : content.Files("audio", ".ogg")) {
        const std::string file = content.Locate(path);
        if (const uintmax_t size = std::filesystem::file_size(file); size > most) {
            most = size;
            longest = file;
        }
    }
    return longest;
}

/// Decoding the longest sound whole, against what its first playing costs the caller: nothing prepared (it
/// is queued for the decoder thread) and prepared. Needs no loudspeaker: the device is the dummy one.
void SoundFirstPlay(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Content content(platform::ContentFolders());
    const std::string file = LongestSound(content);
    double decode = 0, unprepared = 0, prepared = 0;
    int runs = 0;
    for ([[maybe_unused]] auto run : state) {
        platform::DecodedSound sound;
        std::string problem;
        decode += SecondsOf([&] { platform::DecodeSoundFile(file, sound, problem); });
        std::string noDevice;
        {
            const auto device = platform::OpenAudioDevice(noDevice);
            unprepared += SecondsOf([&] { device->Play({1, "tune", file, 1, true, 0}); });
        }
        {
            const auto device = platform::OpenAudioDevice(noDevice);
            device->Prepare({file});
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            prepared += SecondsOf([&] { device->Play({1, "tune", file, 1, true, 0}); });
        }
        ++runs;
    }
    state.SetLabel(std::filesystem::path(file).filename().string());
    state.counters["decode_ms"] = 1000 * decode / runs;
    state.counters["first_play_ms"] = 1000 * unprepared / runs;
    state.counters["prepared_play_ms"] = 1000 * prepared / runs;
}
BENCHMARK(SoundFirstPlay)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bw
