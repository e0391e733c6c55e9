/*
 * Moves rasterising off the calling thread through three containers guarded by mutex_. Ask puts a
 * job in queue_, a worker moves its key to busy_ while it runs the maker unlocked, and the result
 * or error lands in made_, where Take or Poll removes it. A key is in at most one of the three at
 * a time. wake_ tells workers of jobs or of stopping, and done_ tells waiters that a job has
 * ended.
 */
#include "engine/render/gpu/raster_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace bw {
namespace {

/// Two threads make a level's pictures well within a fade, and leave a core of three to the frame.
constexpr int kThreads = 2;
/// Beneath the main thread and the drawing threads, so that a frame is never slowed by work for a later one.
constexpr int kNiceness = 10;

size_t BytesOf(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Pixel);
}

}  // namespace

RasterAhead::RasterAhead(Maker maker)
    : maker_(maker ? std::move(maker) : [](const std::string& svg) { return RasteriseSvg(svg); }) {}

RasterAhead::~RasterAhead() {
    {
        // Set under the lock, so that a worker about to wait cannot miss it. A picture in the
        // making is finished before join returns.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void RasterAhead::Ask(uint64_t key, const SpriteFile& file, int width, int height) {
    {
        const std::lock_guard lock(mutex_);
        if (made_.contains(key) || busy_.contains(key)) return;
        if (std::ranges::any_of(queue_, [&](const Job& job) { return job.key == key; })) return;
        queue_.push_back({key, file.SizedSvg(width, height), file.name, file.id});
        if (threads_.empty()) {
            for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
}

std::optional<Bitmap> RasterAhead::Take(uint64_t key) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::ranges::find(queue_, key, &Job::key); queued != queue_.end()) {
        queue_.erase(queued);
        return std::nullopt;
    }
    // made_ is searched after the wait, since the worker adds the entry meanwhile. Trim may have
    // dropped it again, and then there is none to return.
    done_.wait(lock, [&] { return !busy_.contains(key); });
    const auto found = made_.find(key);
    if (found == made_.end()) return std::nullopt;
    return TakeMade(found, lock);
}

RasterAhead::State RasterAhead::Poll(uint64_t key, std::optional<Bitmap>& bitmap) {
    std::unique_lock lock(mutex_);
    if (busy_.contains(key) || std::ranges::find(queue_, key, &Job::key) != queue_.end())
        return State::Pending;
    const auto found = made_.find(key);
    if (found == made_.end()) return State::NotAsked;
    bitmap = TakeMade(found, lock);
    return bitmap ? State::Made : State::Failed;
}

std::optional<Bitmap> RasterAhead::TakeMade(std::unordered_map<uint64_t, Made>::iterator found,
                                            std::unique_lock<std::mutex>& lock) {
    Made made = std::move(found->second);
    made_.erase(found);
    if (made.bitmap) heldBytes_ -= BytesOf(*made.bitmap);
    // Logging needs no lock, but reported_ and taken_ are then touched without one, so Take and
    // Poll must be called from one thread.
    lock.unlock();

    if (!made.bitmap) {
        if (reported_.insert(made.file).second)
            LogWarning("{} could not be made ahead, so it is made when it shows: {}", made.name, made.error);
        return std::nullopt;
    }
    ++taken_;
    return std::move(made.bitmap);
}

void RasterAhead::Clear() {
    const std::lock_guard lock(mutex_);
    queue_.clear();
    // Failures stay until taken and hold no bytes, so the total becomes zero. A job already being
    // made is not stopped and adds its bitmap later.
    std::erase_if(made_, [](const auto& entry) { return entry.second.bitmap.has_value(); });
    heldBytes_ = 0;
}

void RasterAhead::Finish() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return queue_.empty() && busy_.empty(); });
}

void RasterAhead::Work() {
    // On Linux niceness belongs to the thread, so passing its own id leaves the rest of the
    // process as it was.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_.insert(job.key);
        lock.unlock();

        Made made{.name = job.name, .file = job.file};
        // An exception that left the thread's function would end the process, so its text is kept
        // for TakeMade to log.
        try {
            made.bitmap = maker_(job.svg);
        } catch (const std::exception& error) {
            made.error = error.what();
        }

        lock.lock();
        busy_.erase(job.key);
        if (made.bitmap) heldBytes_ += BytesOf(*made.bitmap);
        made.order = ++order_;
        made_[job.key] = std::move(made);
        Trim();
        done_.notify_all();
    }
}

// Pictures asked for and never shown, such as a level that the player did not go on to, age out.
void RasterAhead::Trim() {
    // With 33 bitmaps of 1024 by 512, 2 MiB each, the total is 66 MiB: the one with the lowest
    // order goes and 64 MiB stay. A single bitmap above the budget is dropped as well, so a
    // finished job may leave nothing to take.
    while (heldBytes_ > kBudgetBytes) {
        auto oldest = made_.end();
        for (auto entry = made_.begin(); entry != made_.end(); ++entry) {
            if (entry->second.bitmap && (oldest == made_.end() || entry->second.order < oldest->second.order))
                oldest = entry;
        }
        if (oldest == made_.end()) return;
        heldBytes_ -= BytesOf(*oldest->second.bitmap);
        made_.erase(oldest);
    }
}

}  // namespace bw
