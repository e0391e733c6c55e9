/*
 * Plays levels by their proofs and reports which ones fail. VerifyCommand makes one job of each
 * level and pace; a job plays every seed through VerifyLevel, which runs three trials, each in its
 * own Playtest, and then checks the bodies in the room. A failure travels up as a CheckFailure
 * that gains the trial and seed on its way. Each job sends its Runs back as text, and the report
 * adds up the jobs of a level and prints one line for it.
 */
#include "driver/verify.h"

#include <algorithm>
#include <optional>

#include "driver/commands.h"
#include "driver/darkroom.h"
#include "driver/gestures.h"
#include "driver/levels.h"
#include "driver/workers.h"
#include "engine/core/parse.h"
#include "engine/core/polygon.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "frame/flow/game_controller.h"
#include "pinpull/scenery/masonry.h"

namespace bw {
namespace {

// How long a level is watched with nobody touching it.
constexpr float kIdleSeconds = 20;
/// Long enough for the screen that follows a result, where a level's last acts can still fault.
constexpr float kAftermathSeconds = 2.5f;

/// Whatever gets out of a closed room falls for ever, so it is enough to look below the room at the end.
void RequireNoLeak() {
    // A body counts as leaked only when it is more than this below the lowest point of the
    // outline. With that point at -5, a body at -5.8 passes and one at -6.2 does not.
    constexpr float kMargin = 1;
    const Ref<BackWall> room = FindComponent<BackWall>();
    // Without a room or an outline there is no floor to compare with, so nothing is checked.
    if (!room || room->masonry->outline.empty()) return;
    const float floor = BoundsOf(room->masonry->outline).min.y;
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
        if (body->GetBodyType() == BodyType::Dynamic && body->Position().y < floor - kMargin)
            throw CheckFailure(fmt::format("'{}' has leaked out of the room", body->Owner().name));
    }
}

// Plays an empty list of moves. Reaching no outcome in the time passes, and so does the outcome
// that the proof names for idling; any other one is a failure.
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
    // The condition stores the button as it tests it, so the one pressed below is the one that was
    // found ready.
    playtest.WaitUntil([&] { return (button = FindShown("Retry")) && IsReady(*button); }, "a retry button");
    // Has to be read before the tap: a changed count is the sign that the level has started again.
    const int attempt = GameController::Instance->playCount;
    Gesture::Tap(playtest, PressPoint(*button));
    playtest.WaitUntil([&] { return GameController::Instance->playCount != attempt; }, "the retry");
}

// Checks that a retry gives back a level that the winning proof still solves. When the proof has
// no way to lose, the level is only looked at and then retried from there.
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
        // This trial has no label of its own in VerifyLevel, so the prefix is what tells a failure
        // after the retry from one before it.
        throw CheckFailure(fmt::format("after the retry: {}", failure.what()));
    }
}

}  // namespace

void RequireNothingHangs(Playtest& playtest) {
    // A free fall covers 0.2 in this time; a heap that only shifts does not come near.
    constexpr float kWatchSeconds = 0.2f;
    // A body that slept at height 3 and is at 2.8 after the wait fell 0.2 and was hanging; one at
    // 2.95 only settled.
    constexpr float kFall = 0.15f;
    if (!FindComponent<BackWall>()) return;
    std::vector<std::pair<Ref<Rigidbody>, float>> sleepers;
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
        // Bodies that are awake are already moving by themselves, so only sleeping ones can hide a
        // missing support. All heights are noted before the first body is woken.
        if (body->GetBodyType() == BodyType::Dynamic && body->IsSimulated() && body->IsSleeping())
            sleepers.emplace_back(body, body->Position().y);
    }
    for (const auto& [body, height] : sleepers) body->WakeUp();
    // At a time scale of 0 nothing would fall during the wait, and the check would pass without
    // having tested anything.
    Time::SetScale(1);
    playtest.Wait(kWatchSeconds);
    for (const auto& [body, height] : sleepers) {
        // A body may be destroyed during the wait, so it is tested before its position is read.
        if (body && body->IsLive() && height - body->Position().y > kFall)
            throw CheckFailure(fmt::format("'{}' hung in the air", body->Owner().name));
    }
}

void VerifyLevel(Content& content, LevelId level, const PlaytestOptions& options, float pace,
                 const std::string& pictureFolder) {
    const Proof proof = Proof::Of(content, level);
    const std::pair<const char*, void (*)(Playtest&, const Proof&)> trials[] = {
        {"", Win}, {"", LoseAndRetry}, {"left alone: ", LeaveAlone}};
    for (size_t index = 0; index < std::size(trials); ++index) {
        const auto& [name, trial] = trials[index];
        try {
            // A new Playtest for each trial keeps one trial's progress out of the next.
            Playtest playtest(content, options);
            playtest.pace = pace;
            playtest.OpenLevel(level);
            // What the level showed as its last result came tells more than any message: by the end a result
            // screen covers it.
            std::optional<Picture> atResult;
            if (!pictureFolder.empty()) {
                // Takes a picture in the tick where the count of results rises: counts of 0, 0, 1,
                // 1 give one, at the third tick. A later result replaces the picture. The
                // controller may be gone during a tick, which counts as 0, but it must exist when
                // this hook is set.
                playtest.afterTick = [&, seen = GameController::Instance->results.Count()]() mutable {
                    const int count =
                        GameController::Instance ? GameController::Instance->results.Count() : 0;
                    if (count > seen) atResult = Darkroom::Shared().Capture(options.size);
                    seen = count;
                };
            }
            try {
                trial(playtest, proof);
                RequireNoLeak();
                RequireNothingHangs(playtest);
            } catch (const CheckFailure&) {
                // The picture has to be taken in this inner handler, while the Playtest is alive;
                // the outer one runs after it has been destroyed.
                if (!pictureFolder.empty()) {
                    const std::string path =
                        fmt::format("{}/{} {} seed {} pace {} trial {}.png", pictureFolder,
                                    EnumName(level.mode), level.number, options.seed, pace, index + 1);
                    SavePicture(atResult ? *atResult : Darkroom::Shared().Capture(options.size), path);
                }
                throw;
            }
        } catch (const CheckFailure& failure) {
            // Gives, for example, "seed 7: left alone: it wins".
            throw CheckFailure(fmt::format("seed {}: {}{}", options.seed, name, failure.what()));
        }
    }
}

namespace {

/// What one job, a level at one pace on every seed, found.
struct Runs {
    int failed = 0;
    int count = 0;
    std::string first;  ///< Why the first failing run failed.

    // The reason goes last, so that Decode can take everything after the second tab and a tab
    // inside the reason does no harm.
    std::string Encode() const { return fmt::format("{}\t{}\t{}", failed, count, first); }
    static Runs Decode(std::string_view text) {
        const std::vector<std::string_view> fields = Split(text, '\t');
        Runs runs;
        runs.failed = ParseInt(fields.at(0)).value_or(0);
        runs.count = ParseInt(fields.at(1)).value_or(0);
        // The 2 stands for the two tabs: in "2\t6\tit loses" the reason starts at 1 + 1 + 2 = 4.
        const size_t firstAt = fields.at(0).size() + fields.at(1).size() + 2;
        runs.first = std::string(text.substr(std::min(firstAt, text.size())));
        return runs;
    }
    void Add(const Runs& other) {
        // Must come before the sum below, since it asks whether anything had failed until now.
        if (!failed) first = other.first;
        failed += other.failed;
        count += other.count;
    }
};

}  // namespace

int VerifyCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                  const VerifyOptions& options) {
    const std::vector<uint64_t> seeds = SelectSeeds(options.seeds, context.playtest.seed);
    const std::vector<float> paces = SelectPaces(options.pace);
    const int jobsPerLevel = static_cast<int>(paces.size());

    ToolContext fresh = context;
    // Without a data folder the runs do not start from the caller's saves.
    fresh.playtest.dataFolder.clear();
    Playtest(fresh.content, fresh.playtest).Boot();  // The workers inherit the parsed scenes.

    // Every run of a level is played, so that a fragile level shows how often it fails, not only where first.
    const auto job = [&](int index) {
        // Jobs go level by level, pace by pace: with 3 paces, job 7 is the level at index 2 with
        // the pace at index 1.
        const LevelId level = levels[index / jobsPerLevel];
        const float pace = paces[index % jobsPerLevel];
        PlaytestOptions playtest = fresh.playtest;
        Runs runs;
        for (const uint64_t seed : seeds) {
            playtest.seed = seed;
            ++runs.count;
            try {
                VerifyLevel(fresh.content, level, playtest, pace, options.pictures);
            } catch (const CheckFailure& failure) {
                // The old count is tested, so only the first failure sets the reason while each
                // one is counted.
                if (!runs.failed++)
                    runs.first =
                        paces.size() > 1 ? fmt::format("pace {}, {}", pace, failure.what()) : failure.what();
            }
        }
        return runs.Encode();
    };

    Tally tally;
    Runs level;
    std::string broken;  // A job that crashed, spun or met bad content.
    bool badContent = false;
    const auto report = [&](int index, const JobResult& result) {
        if (result.ok) {
            level.Add(Runs::Decode(result.text));
        } else if (broken.empty()) {
            broken = fmt::format("pace {}: {}", paces[index % jobsPerLevel], result.text);
            badContent = result.badContent;
        }
        // Jobs before a level's last pace only add to the sums. This needs the results to be
        // reported in job order, or levels would mix.
        if (index % jobsPerLevel != jobsPerLevel - 1) return;

        const std::string name = LevelName(levels[index / jobsPerLevel]);
        const int runs = jobsPerLevel * static_cast<int>(seeds.size());
        // A broken job outweighs failed runs, because it brought back no counts and the sums are
        // incomplete.
        if (!broken.empty()) {
            fmt::print("{} FAIL {}\n", name, broken);
            tally.Count(badContent ? kExitBadInput : kExitCheckFailed);
        } else if (level.failed) {
            if (runs == 1) {
                fmt::print("{} FAIL {}\n", name, level.first);
            } else {
                fmt::print("{} FAIL {} of {} runs, first {}\n", name, level.failed, runs, level.first);
            }
            tally.Count(kExitCheckFailed);
        } else {
            fmt::print("{} ok\n", name);
            tally.Count(kExitFine);
        }
        level = {};
        broken.clear();
        badContent = false;
    };
    RunJobs(static_cast<int>(levels.size()) * jobsPerLevel, context.workers, job, report);
    return tally.Print();
}

}  // namespace bw
