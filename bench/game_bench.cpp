// The whole game against its budgets (docs/performance.md).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "driver/darkroom.h"
#include "driver/levels.h"
#include "driver/proof.h"
#include "engine/content/content.h"
#include "frame/flow/game_controller.h"
#include "platform/folders.h"
#include "stopwatch.h"

namespace bw {
namespace {

constexpr platform::PixelSize kScreen{540, 960};

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Run it in a process of its own (--benchmark_filter), or it counts what the others have left behind.
void MemoryWithoutDrawing(benchmark::State& state) {
    constexpr int kLoads = 500;
    Content content(platform::ContentFolders());
    Playtest playtest(content);
    std::vector<LevelId> levels = SelectLevels(content, {});
    RandomStream(1).Shuffle(levels);
    size_t next = 0;
    const auto load = [&](int count) {
        for (int i = 0; i < count; ++i) {
            playtest.OpenLevel(levels[next++ % levels.size()]);
            playtest.Wait(0.5f);
            playtest.log.clear();
        }
        return ResidentMegabytes();
    };
    for ([[maybe_unused]] auto run : state) {
        playtest.Boot();
        state.counters["home_MB"] = ResidentMegabytes();
        // The pools and the shared rigs fill on first use.
        state.counters["after_100_MB"] = load(100);
        state.counters["after_600_MB"] = load(kLoads);
    }
}
BENCHMARK(MemoryWithoutDrawing)->Iterations(1)->Unit(benchmark::kSecond);

/// From nothing to the first picture of the loading screen. Also best in a process of its own.
void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Content content(platform::ContentFolders());
        Playtest playtest(content);
        playtest.Launch();
        playtest.Tick();
        Darkroom::Shared().Capture(kScreen);
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every level of every mode, read from its file for the first time.
void LevelSetUp(benchmark::State& state) {
    Content content(platform::ContentFolders());
    Playtest playtest(content);
    playtest.Boot();
    std::vector<std::pair<double, std::string>> times;
    for ([[maybe_unused]] auto run : state) {
        for (const LevelId level : SelectLevels(content, {})) {
            times.emplace_back(SecondsOf([&] { playtest.OpenLevel(level); }), LevelName(level));
        }
    }
    const auto xmas =
        std::ranges::find(times, std::string("Xmas:1"), &std::pair<double, std::string>::second);
    if (xmas != times.end())
        state.counters["xmas_1_ms"] = 1000 * xmas->first;  // Once the slowest, for its rig.
    std::ranges::sort(times);
    state.SetLabel("slowest: " + times.back().second);
    state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100].first;
    state.counters["median_ms"] = 1000 * times[times.size() / 2].first;
    state.counters["worst_ms"] = 1000 * times.back().first;
}
BENCHMARK(LevelSetUp)->Iterations(1)->Unit(benchmark::kSecond);

/// Every frame of the win of every `range`-th level, each a tick, a picture in software and reading it back.
void Frames(benchmark::State& state) {
    Content content(platform::ContentFolders());
    const std::vector<LevelId> levels = SelectLevels(content, {});
    std::vector<double> frames;
    std::vector<double> firstFrames;
    std::pair<int, std::string> mostDrawCalls;
    for ([[maybe_unused]] auto run : state) {
        for (size_t i = 0; i < levels.size(); i += state.range()) {
            if (levels[i].mode == GameMode::Pikachu && levels[i].number > 20)
                continue;  // A minute of the same.
            Playtest playtest(content);
            playtest.OpenLevel(levels[i]);
            firstFrames.push_back(SecondsOf([] { Darkroom::Shared().Capture(kScreen); }));
            auto last = std::chrono::steady_clock::now();
            playtest.afterTick = [&] {
                Darkroom::Shared().Capture(kScreen);
                const auto now = std::chrono::steady_clock::now();
                frames.push_back(std::chrono::duration<double>(now - std::exchange(last, now)).count());
                mostDrawCalls = std::max(
                    mostDrawCalls, {Darkroom::Shared().renderer.Stats().drawCalls, LevelName(levels[i])});
            };
            PlayProof(playtest, Outcome::Win);
        }
    }
    std::ranges::sort(frames);
    state.SetLabel("most draw calls: " + mostDrawCalls.second);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = 1000 * frames[frames.size() / 2];
    state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = 1000 * frames.back();
    state.counters["worst_first_ms"] = 1000 * std::ranges::max(firstFrames);
    state.counters["draw_calls"] = mostDrawCalls.first;
}
BENCHMARK(Frames)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bw
