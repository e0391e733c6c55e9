/*
 * Runs numbered jobs in forked children and reports their results in the order of the numbers.
 * Each child writes its text into a temporary file that the parent opened before the fork, and its
 * exit status tells how the job ended. RunJobs fills the free places, waits for a child to end,
 * lets Collect turn status and file into a JobResult, and reports as far as the finished numbers
 * have no gap.
 */
#include "driver/workers.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>

#include "engine/content/node.h"

namespace bw {
namespace {

/// Processor time, so that a busy machine cannot fail a job.
constexpr int kJobSeconds = 900;

/// Any other exit status comes from elsewhere, such as a sanitizer.
enum Status { kFine = 0, kFailed = 41, kBadContent = 42 };

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

[[noreturn]] void BeWorker(const std::function<std::string()>& job, FILE* output) {
    LimitProcessorTime(kJobSeconds);
    Status status = kFine;
    std::string text;
    try {
        text = job();
    } catch (const std::exception& error) {
        status = dynamic_cast<const ContentError*>(&error) ? kBadContent : kFailed;
        text = error.what();
    }
    std::fwrite(text.data(), 1, text.size(), output);
    std::fflush(output);
    // Leaves without running the exit handlers and static destructors inherited from the parent.
    // It does not flush stdio either, hence the flush above.
    _exit(status);
}

JobResult Collect(int waitStatus, FILE* output) {
    if (!WIFEXITED(waitStatus)) return {false, fmt::format("died: {}", strsignal(WTERMSIG(waitStatus)))};
    JobResult result{WEXITSTATUS(waitStatus) == kFine, {}, WEXITSTATUS(waitStatus) == kBadContent};
    // Parent and child share one file offset, which stands where the child stopped writing.
    std::rewind(output);
    for (int letter = std::fgetc(output); letter != EOF; letter = std::fgetc(output))
        result.text += static_cast<char>(letter);
    if (!result.ok && result.text.empty())
        result.text = fmt::format("died with status {}", WEXITSTATUS(waitStatus));
    return result;
}

}  // namespace

void LimitProcessorTime(int seconds) {
    const rlimit limit{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds) + 1};
    setrlimit(RLIMIT_CPU, &limit);
}

void RunJobs(int count, int workers, const std::function<std::string(int)>& job,
             const std::function<void(int, const JobResult&)>& report) {
    std::map<pid_t, std::pair<int, File>> running;
    std::map<int, JobResult> finished;
    for (int started = 0, reported = 0; reported < count;) {
        if (started < count && std::ssize(running) < workers) {
            File output(std::tmpfile(), std::fclose);
            // Text still buffered here would be copied into the child and could come out twice.
            std::fflush(nullptr);
            const pid_t pid = output ? fork() : -1;
            if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
            if (pid == 0) BeWorker([&] { return job(started); }, output.get());
            running.emplace(pid, std::pair(started++, std::move(output)));
            continue;
        }
        int status = 0;
        // A pid that is not in the table gives an empty handle, which is passed over.
        const auto ended = running.extract(wait(&status));
        if (ended) finished[ended.mapped().first] = Collect(status, ended.mapped().second.get());
        // If job 2 ends before job 1, its result waits in `finished` until 1 has been reported.
        for (; finished.contains(reported); ++reported) report(reported, finished.extract(reported).mapped());
    }
}

}  // namespace bw
