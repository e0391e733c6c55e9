#include "driver/verify.h"

#include "driver/commands.h"
#include "driver/gestures.h"
#include "driver/levels.h"
#include "driver/workers.h"
#include "engine/core/time.h"
#include "frame/flow/game_controller.h"

namespace bw {
namespace {

constexpr float kIdleSeconds = 20;
/// Long enough for the screen that follows a result, where a level's last acts can still fault.
constexpr float kAftermathSeconds = 2.5f;

void LeaveAlone(Playtest& playtest, const Proof& proof) {
    const std::optional<Outcome> outcome = PlayMoves(playtest, {}, kIdleSeconds);
    if (outcome && outcome != proof.idle)
        throw CheckFailure(outcome == Outcome::Win ? "it wins" : "it loses");
}

void Win(Playtest& playtest, const Proof&) {
    PlayProof(playtest, Outcome::Win);
    playtest.Wait(kAftermathSeconds);
}

/// Presses whichever retry button is on offer: the lose screen's, or else the HUD's.
void Retry(Playtest& playtest) {
    Ref<Object> button;
    playtest.WaitUntil([&] { return (button = FindShown("Retry")) && IsReady(*button); }, "a retry button");
    const int attempt = GameController::Instance->playCount;
    Gesture::Tap(playtest, PressPoint(*button));
    playtest.WaitUntil([&] { return GameController::Instance->playCount != attempt; }, "the retry");
}

void LoseAndRetry(Playtest& playtest, const Proof& proof) {
    if (proof.lose) {
        PlayProof(playtest, Outcome::Lose);
        playtest.Wait(kAftermathSeconds);
    } else {
        LookAtLevel(playtest);
    }
    Retry(playtest);
    try {
        PlayProof(playtest, Outcome::Win);
    } catch (const CheckFailure& failure) {
        throw CheckFailure(fmt::format("after the retry: {}", failure.what()));
    }
}

}  // namespace

void VerifyLevel(Content& content, LevelId level, const PlaytestOptions& options, float pace) {
    const Proof proof = Proof::Of(content, level);
    const std::pair<const char*, void (*)(Playtest&, const Proof&)> trials[] = {
        {"", Win}, {"", LoseAndRetry}, {"left alone: ", LeaveAlone}};
    for (const auto& [name, trial] : trials) {
        try {
            Playtest playtest(content, options);
            playtest.pace = pace;
            playtest.OpenLevel(level);
            trial(playtest, proof);
        } catch (const CheckFailure& failure) {
            throw CheckFailure(fmt::format("seed {}: {}{}", options.seed, name, failure.what()));
        }
    }
}

int VerifyCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                  const VerifyOptions& options) {
    PlaytestOptions playtest = context.playtest;
    playtest.dataFolder.clear();  // Every trial starts from an empty save.
    std::vector<uint64_t> seeds{playtest.seed};
    if (!options.seeds.empty()) {
        seeds.clear();
        for (auto [seed, last] = ParseRange(options.seeds); seed <= last; ++seed) seeds.push_back(seed);
    }
    Playtest(context.content, playtest).Boot();  // The workers inherit the parsed scenes.

    int failed = 0;
    int status = kExitFine;
    const auto verify = [&](int index) {
        for (const uint64_t seed : seeds) {
            playtest.seed = seed;
            VerifyLevel(context.content, levels[index], playtest, options.pace);
        }
        return std::string("ok");
    };
    RunJobs(static_cast<int>(levels.size()), context.workers, verify,
            [&](int index, const JobResult& result) {
                fmt::print("{} {}{}\n", LevelName(levels[index]), result.ok ? "" : "FAIL ", result.text);
                if (result.ok) return;
                ++failed;
                status = std::max<int>(status, result.badContent ? kExitBadInput : kExitCheckFailed);
            });
    fmt::print("{} passed, {} failed\n", std::ssize(levels) - failed, failed);
    return status;
}

}  // namespace bw
