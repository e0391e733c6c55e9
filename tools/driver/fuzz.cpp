// Feeds the game damaged files. Each case follows from its seed, so `--seed N --seconds 0` repeats a failure.

#include <chrono>

#include "driver/commands.h"
#include "driver/darkroom.h"
#include "driver/levels.h"
#include "driver/monkey.h"
#include "driver/mutate.h"
#include "driver/temp_folder.h"
#include "driver/workers.h"
#include "engine/content/content.h"
#include "frame/flow/level_manager.h"

namespace bw {
namespace {

constexpr int kCaseSeconds = 60;  ///< Of processor time; a case that needs more counts as a hang.
constexpr int kMonkeyTicks = 1200;

// The addresses below are never contacted: the phone's network stays switched off.
constexpr const char* kSettings = R"(builtInAds: true
adKey: "key"
adUnits: {Banner: b1, Interstitial: i1, Rewarded: r1, AppOpen: a1}
analyticsAddress: "http://127.0.0.1:9/events"
attributionAddress: "http://127.0.0.1:9/installs"
attributionToken: "token"
pingHosts: ["127.0.0.1:9"]
probeAddresses: ["http://127.0.0.1:9/1", "https://127.0.0.1:9/2", "http://127.0.0.1:9/3"]
storeAddress: "https://127.0.0.1:9/store"
)";

constexpr const char* kRemoteValues = R"({
"AdSetting_time_reward2": 15,
"AdSetting_time_normal2": "45,45,50,55",
"AdSetting_play2": "3,2,2,2",
"AdSetting_level2": "0,15,35,60",
"level_show_rate": 1,
"NewGame": "org.example.next",
"HomeTutHand": 1,
"open_ad": 1,
"GameID": {"list": [{"package": "org.example.other", "url": "http://127.0.0.1:9/a.png", "id": 0}]}
})";

/// A level, or a file that levels are built from, is damaged. Being refused is fine, and so is a level that
/// then misbehaves: only a crash or a hang is not.
void FuzzContent(Content& content, const PlaytestOptions& options, RandomStream& random) {
    const std::vector<LevelId> levels = SelectLevels(content, {});
    const LevelId level = levels.at(random.Range(0, static_cast<int>(levels.size())));
    List<std::string> paths{LevelPath(level.mode, level.number)};
    if (random.Range(0, 2) == 0) {
        Playtest(content, options).OpenLevel(level);
        const std::vector<std::string> used = content.KnownDocuments();
        paths.assign(used.begin(), used.end());
    }
    const std::string path = random.Pick(paths);
    const std::string damaged = MutateText(content.Read(path), random);
    if (options.verbose) fmt::print(stderr, "{} with {}:\n{}\n", LevelName(level), path, damaged);

    Content changed(content.Folders());
    changed.AddFile(path, damaged);
    Playtest playtest(changed, options);
    playtest.stopAtFault = false;
    try {
        playtest.OpenLevel(level);
        playtest.Wait(2);
        if (random.Range(0, 4) == 0) Darkroom::Shared().Capture({90, 160});
        PlayMoves(playtest, {}, 2);
        for (const ScriptLine& move : Proof::Of(content, level).win) move.Run(playtest);
        playtest.Wait(2);
    } catch (const ContentError&) {
    } catch (const CheckFailure&) {
    } catch (const Fault&) {
        // The tool opens levels directly, outside the callbacks where the engine would catch this: a damaged
        // scene that lacks a screen only misbehaves.
    }
}

/// With the other files the game must also play on, without a fault and without getting stuck.
void PlayOn(Content& content, const PlaytestOptions& options) {
    const std::string report = RunMonkey(content, options, kMonkeyTicks, NetworkUse::Never);
    if (!report.empty()) throw CheckFailure(report.substr(0, report.find('\n')));
}

void FuzzSave(Content& content, const PlaytestOptions& options, const TempFolder& folder,
              RandomStream& random) {
    PlayOn(content, options);
    if (random.Range(0, 3) == 0) {
        folder.Write("save.db", MutateBytes(folder.Read("save.db"), random));
        if (random.Range(0, 3) == 0)
            folder.Write("save.backup.db", MutateBytes(folder.Read("save.backup.db"), random));
        return;
    }
    platform::Store store;
    store.Open(folder.Path());
    for (const auto& [key, value] : platform::StoredValues(store.Values())) {
        if (random.Range(0, 4) != 0) continue;
        const std::string& token = NastyToken(random);
        const platform::StoredValue odd[] = {token, static_cast<int>(std::strtol(token.c_str(), nullptr, 10)),
                                             std::strtof(token.c_str(), nullptr)};
        const std::string* text = std::get_if<std::string>(&value);
        const int kind = random.Range(0, 4) == 0              ? random.Range(0, 3)
                         : text                               ? 0
                         : std::holds_alternative<int>(value) ? 1
                                                              : 2;
        store.Set(key, text && random.Range(0, 2) == 0 ? MutateText(*text, random) : odd[kind]);
    }
}

void RunCase(const ToolContext& context, FuzzTarget target, uint64_t seed) {
    LimitProcessorTime(kCaseSeconds);
    RandomStream random(seed);
    PlaytestOptions options = context.playtest;
    options.seed = seed;
    options.dataFolder.clear();
    if (target == FuzzTarget::content) return FuzzContent(context.content, options, random);

    const TempFolder folder;
    options.dataFolder = folder.Path();
    if (target == FuzzTarget::save) FuzzSave(context.content, options, folder, random);
    if (target == FuzzTarget::settings) folder.Write("services.yaml", MutateText(kSettings, random));
    if (target == FuzzTarget::remote) {
        folder.Write("services.yaml", "builtInAds: true");
        folder.Write("remote_config.json", MutateText(kRemoteValues, random));
    }
    options.seed = seed | 1;  // An odd seed keeps the save as it is.
    PlayOn(context.content, options);
}

}  // namespace

int FuzzCommand(const ToolContext& context, const FuzzOptions& options) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    const int batch = options.seconds == 0 ? 1 : context.workers * 16;
    Tally tally;
    uint64_t first = context.playtest.seed;
    do {
        const auto run = [&](int index) {
            RunCase(context, options.target, first + index);
            return std::string();
        };
        RunJobs(batch, context.workers, run, [&](int index, const JobResult& result) {
            if (!result.ok) fmt::print("seed {} FAIL {}\n", first + index, result.text);
            tally.Count(result.ok ? kExitFine : kExitCheckFailed);
        });
        first += batch;
    } while (std::chrono::steady_clock::now() < deadline);
    return tally.Print();
}

}  // namespace bw
