// The frames that a player sees between screens: home, a level, its result, the next level and a retry
// (docs/performance.md). TRANSITIONS_LEVELS="Pikachu:26 Block:1-3" walks those levels instead of every
// Arg-th; each picture made on the spot, where it shows, is said on stderr with the step that met it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "driver/darkroom.h"
#include "driver/levels.h"
#include "driver/proof.h"
#include "driver/script.h"
#include "engine/content/content.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/menus/challenge_popups.h"
#include "frame/screens/result_panel.h"
#include "platform/folders.h"

namespace bw {
namespace {

constexpr platform::PixelSize kScreen{540, 960};
constexpr double kBudget = 1.0 / 30;
// Every frame is drawn for this long after a step, where stalls happen; in between, every sixth, which
// still meets every picture that is rasterised late, since that is paid on the frame that draws it.
constexpr int kCloseTicks = 150;
constexpr int kSparseEvery = 6;
// What a tap is timed by: the frame in which the level is set up (for home, the frame of the tap, which
// starts the level behind the cover) and the one after it, which shows the level.
constexpr int kFramesOfATap = 2;
constexpr double kTapBudget = 0.020;

using Clock = std::chrono::steady_clock;

/// The most memory that the process has held.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Times each drawn frame, its tick and its picture together, and names the worst.
struct FrameClock {
    std::string where;
    int closeTicks = 0;
    long ticks = 0;
    Clock::time_point tickStart = Clock::now();
    std::vector<double> frames;
    double worst = 0;
    std::string worstWhere;
    /// Pictures that a frame had to make on the spot: in all, and by the step that met them.
    int madeNow = 0;
    /// Pictures that were shown at another step of theirs while their own was made.
    int standIns = 0;
    std::map<std::string, std::vector<std::string>> madeNowAt;
    /// Of each kind of tap, those made in its first frames.
    std::map<std::string, int> tapMadeNow;
    /// Of each kind of tap (on home, on retry, on next): the worst of its first frames, and how many taps
    /// had one over budget.
    std::map<std::string, double> worstTap;
    std::map<std::string, int> tapsOverBudget;
    std::vector<std::string> slowTaps;
    std::vector<std::string> slowFrames;  ///< Over two ticks, with where.
    std::string tap;
    int tapFrames = 0;
    double thisTap = 0;
    std::string thisTapParts;  ///< What its worst frame spent its time on.
    int playCountAtTap = 0;

    /// `tapKind`, when the step begins with a tap.
    void Step(std::string at, std::string tapKind = {}) {
        EndTap();
        where = std::move(at);
        closeTicks = kCloseTicks;
        tap = std::move(tapKind);
        tapFrames = tap.empty() ? 0 : kFramesOfATap;
        playCountAtTap = tap == "tap_on_home" ? -1 : GameController::Instance->playCount;
    }

    void EndTap() {
        if (tap.empty()) return;
        worstTap[tap] = std::max(worstTap[tap], thisTap);
        tapsOverBudget[tap] += thisTap > kTapBudget ? 1 : 0;
        if (thisTap > kTapBudget)
            slowTaps.push_back(fmt::format("{}: {:.1f} ms ({})", where, 1000 * thisTap, thisTapParts));
        tap.clear();
        thisTap = 0;
    }

    void AfterTick() {
        const double tick = Since(tickStart);
        if (closeTicks > 0 || ++ticks % kSparseEvery == 0) {
            --closeTicks;
            const Clock::time_point drawStart = Clock::now();
            Darkroom::Shared().Capture(kScreen);
            const double frame = tick + Since(drawStart);
            frames.push_back(frame);
            const std::vector<std::string>& made = Darkroom::Shared().renderer.Stats().madeNowNames;
            madeNow += static_cast<int>(made.size());
            standIns += Darkroom::Shared().renderer.Stats().standIns;
            if (!made.empty()) madeNowAt[where].insert(madeNowAt[where].end(), made.begin(), made.end());
            if (tapFrames > 0 &&
                (playCountAtTap < 0 || GameController::Instance->playCount != playCountAtTap)) {
                --tapFrames;
                if (frame > thisTap) {
                    const RenderStats& stats = Darkroom::Shared().renderer.Stats();
                    thisTapParts = fmt::format(
                        "its tick {:.1f} ms, its picture {:.1f} ms with {} made ahead and {} "
                        "words or pictures made then",
                        1000 * tick, 1000 * (frame - tick), stats.madeAhead,
                        stats.rasterised - stats.madeAhead);
                }
                thisTap = std::max(thisTap, frame);
                tapMadeNow[tap] += static_cast<int>(made.size());
                if (!made.empty()) {
                    std::vector<std::string>& atTap = madeNowAt[where + ", its first frames"];
                    atTap.insert(atTap.end(), made.begin(), made.end());
                }
            }
            if (frame > kBudget) slowFrames.push_back(fmt::format("{}: {:.1f} ms", where, 1000 * frame));
            if (frame > worst) {
                worst = frame;
                worstWhere = where;
            }
        }
        tickStart = Clock::now();
    }
};

void Run(Playtest& playtest, const std::string& line) {
    RunWords(playtest, ScriptLine::Parse(line, "transitions").words);
}

/// The levels that TRANSITIONS_LEVELS names, if it is set; otherwise every `stride`-th of every mode.
std::vector<LevelId> LevelsToWalk(const Content& content, int64_t stride) {
    if (const char* names = std::getenv("TRANSITIONS_LEVELS")) {
        std::istringstream words(names);
        std::vector<std::string> chosen;
        for (std::string word; words >> word;) chosen.push_back(word);
        return SelectLevels(content, chosen);
    }
    std::vector<LevelId> levels;
    const std::vector<LevelId> all = SelectLevels(content, {});
    for (size_t i = 0; i < all.size(); i += stride) levels.push_back(all[i]);
    return levels;
}

/// Every `range`-th level of every mode, from home: the tap that opens it, its win, the result, a retry from
/// the result, a second win, and the next level. Software drawing at 540x960. A level at or past the last
/// that its mode lets a player open ends in the popup that says so, whose button leads on to the campaign:
/// that is its way on, and it has no retry.
void Transitions(benchmark::State& state) {
    Content content(platform::ContentFolders());
    const std::vector<LevelId> levels = LevelsToWalk(content, state.range());
    FrameClock clock;
    int walked = 0;
    int endsOfMode = 0;              // Walked to the popup at the end of their mode instead of the result.
    std::vector<std::string> stuck;  // Walks that did not get through, said on stderr: a fault of the game.
    for ([[maybe_unused]] auto run : state) {
        for (const LevelId level : levels) {
            const std::string name = LevelName(level);
            Playtest playtest(content);
            // A player who has opened every level and has energy for the teasers, so that each result leads
            // on.
            for (const char* mode : {"Block", "Gold", "Halloween", "IQ", "Xmas", "Pikachu"})
                Run(playtest, fmt::format("pref int TotalUnlockedLevel_{} 10000", mode));
            Run(playtest, "pref int Energy 99");
            // Launch draws every frame, as the game does, but is timed by a benchmark of its own.
            playtest.afterTick = [] { Darkroom::Shared().Capture(kScreen); };
            playtest.Boot();
            playtest.afterTick = [&] { clock.AfterTick(); };
            clock.tickStart = Clock::now();
            clock.Step("home → " + name, "tap_on_home");
            // A tap on the level: the sequence starts behind the fading cover.
            // A teaser past the last that its mode lets a player open is opened straight away, as the game's
            // `--level` does: no tap leads there, and nothing was shown before it to make it ahead behind.
            if (!Controller::Instance->PlayChallenge(level.number, level.mode)) {
                clock.tap = "opened_now";
                if (!Controller::Instance->OpenLevelNow(level.number, level.mode)) {
                    stuck.push_back(name + " (did not open)");
                    continue;
                }
            }
            try {
                Run(playtest, "wait 2");
                clock.Step(name + " played");
                PlayProof(playtest, Outcome::Win);
                clock.Step(name + " result");
                const auto finishPopup = [] {
                    return FinishChallengePanel::Instance && FinishChallengePanel::Instance->IsOpen();
                };
                playtest.WaitUntil(
                    [&] {
                        return finishPopup() || (ResultPanel::Instance && ResultPanel::Instance->IsOpen());
                    },
                    "the result or the end of the mode");
                if (finishPopup()) {
                    Run(playtest, "until FinishChallengePanel/PlayNormalLevel");
                    clock.Step(name + " on to the campaign", "next");
                    Run(playtest, "tap FinishChallengePanel/PlayNormalLevel");
                    Run(playtest, "wait 2.5");
                    ++walked;
                    ++endsOfMode;
                    playtest.afterTick = nullptr;
                    continue;
                }
                Run(playtest, "until ResultPanel/Retry");
                clock.Step(name + " retry", "retry");
                Run(playtest, "tap ResultPanel/Retry");
                Run(playtest, "wait 2");
                PlayProof(playtest, Outcome::Win);
                Run(playtest, "until ResultPanel/Next");
                clock.Step(name + " next", "next");
                Run(playtest, "tap ResultPanel/Next");
                Run(playtest, "wait 2.5");
                ++walked;
            } catch (const CheckFailure& failure) {
                stuck.push_back(fmt::format("{} ({}: {})", name, clock.where, failure.what()));
            }
            playtest.afterTick = nullptr;
        }
    }
    for (const std::string& walk : stuck) fmt::print(stderr, "not walked: {}\n", walk);
    clock.EndTap();
    for (const std::string& tap : clock.slowTaps) fmt::print(stderr, "tap over 20 ms: {}\n", tap);
    for (const std::string& frame : clock.slowFrames) fmt::print(stderr, "frame over 33 ms: {}\n", frame);
    for (const auto& [where, names] : clock.madeNowAt)
        fmt::print(stderr, "made on the spot at {}: {} ({})\n", where, names.size(), fmt::join(names, ", "));
    std::ranges::sort(clock.frames);
    state.SetLabel("worst: " + clock.worstWhere);
    state.counters["levels"] = walked;
    state.counters["not_walked"] = static_cast<double>(stuck.size());
    state.counters["ends_of_mode"] = endsOfMode;
    state.counters["frames"] = static_cast<double>(clock.frames.size());
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["median_ms"] = 1000 * clock.frames[clock.frames.size() / 2];
    state.counters["worst_ms"] = 1000 * clock.worst;
    for (const auto& [tap, worst] : clock.worstTap) {
        state.counters[tap + "_worst_ms"] = 1000 * worst;
        state.counters[tap + "_over_20ms"] = clock.tapsOverBudget[tap];
        state.counters[tap + "_made_now"] = clock.tapMadeNow[tap];
    }
    state.counters["made_now"] = clock.madeNow;
    state.counters["stand_ins"] = clock.standIns;
    state.counters["frames_over_33ms"] =
        static_cast<double>(clock.frames.end() - std::ranges::upper_bound(clock.frames, kBudget));
}
BENCHMARK(Transitions)->Arg(40)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bw
