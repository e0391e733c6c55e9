#pragma once

#include <functional>
#include <string>

namespace bw {

struct JobResult {
    bool ok = false;
    std::string text;  ///< What the job returned; or what it threw, or how it died.
    bool badContent = false;
};

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own and `workers` at a time, since a process
/// holds one world. `report` gets the results in order. A job that crashes or spins fails; the others go on.
/// The jobs inherit what this process has loaded, and there must be no world or GL context in it.
void RunJobs(int count, int workers, const std::function<std::string(int)>& job,
             const std::function<void(int, const JobResult&)>& report);

/// Lets the calling job run for at most that much more processor time.
void LimitProcessorTime(int seconds);

}  // namespace bw
