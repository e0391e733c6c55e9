/*
 * Has RunJobs examine a list of levels, prints a line for each and tallies the results into two
 * counts and one exit status.
 */
#include <algorithm>

#include "driver/commands.h"
#include "driver/workers.h"

namespace bw {

Tally ReportLevels(const ToolContext& context, const std::vector<LevelId>& levels,
                   const std::function<std::string(const ToolContext&, LevelId)>& examine) {
    ToolContext fresh = context;
    // Without a data folder saved values stay in memory, so the examined levels share no save on
    // disk.
    fresh.playtest.dataFolder.clear();
    Playtest(fresh.content, fresh.playtest).Boot();  // The workers inherit the parsed scenes.

    Tally tally;
    RunJobs(
        static_cast<int>(levels.size()), context.workers,
        [&](int index) { return examine(fresh, levels[index]); },
        [&](int index, const JobResult& result) {
            fmt::print("{} {}{}\n", LevelName(levels[index]), result.ok ? "" : "FAIL ", result.text);
            tally.Count(result.ok ? kExitFine : result.badContent ? kExitBadInput : kExitCheckFailed);
        });
    return tally;
}

void Tally::Count(ExitStatus outcome) {
    ++(outcome == kExitFine ? passed : failed);
    // Keeps the highest status met so far; a later pass cannot lower it.
    status = std::max(status, outcome);
}

int Tally::Print() const {
    fmt::print("{} passed, {} failed\n", passed, failed);
    return status;
}

}  // namespace bw
