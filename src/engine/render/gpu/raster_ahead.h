#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/gpu/bitmap.h"

namespace bw {

/// Turns pictures into pixels on threads of its own, so that the frame that first shows a picture only has to
/// upload it. The threads start with the first request and run below the game's priority.
class RasterAhead {
public:
    /// Bitmaps made and not yet taken may hold this much; the oldest go first beyond it.
    static constexpr size_t kBudgetBytes = 64 << 20;

    /// From a document that has its size in pixels, as `SpriteFile::SizedSvg` gives it.
    using Maker = std::function<Bitmap(const std::string& svg)>;

    /// With `RasteriseSvg`, or another maker, which must be safe to call from several threads at once.
    explicit RasterAhead(Maker maker = {});
    ~RasterAhead();
    RasterAhead(const RasterAhead&) = delete;
    RasterAhead& operator=(const RasterAhead&) = delete;

    /// Queues the picture at that size under `key`, unless it is queued or made already. The request keeps
    /// a copy of what it needs, so the file may go before it is made.
    void Ask(uint64_t key, const SpriteFile& file, int width, int height);
    /// The bitmap made under the key, waiting for it if a thread is at work on it. None when it was never
    /// asked for, has not been started yet (then it is taken off the queue) or could not be made; the caller
    /// rasterises it itself then, as it would have without this. A failure is logged once for each picture.
    std::optional<Bitmap> Take(uint64_t key);

    enum class State { NotAsked, Pending, Made, Failed };
    /// Without waiting: takes the bitmap into `bitmap` when it is `Made`; `Pending` while it is queued or
    /// being made. A failure is logged once for each picture, as by `Take`.
    State Poll(uint64_t key, std::optional<Bitmap>& bitmap);
    /// Drops everything queued or made and not taken.
    void Clear();
    /// Until nothing is queued or being made.
    void Finish();

    /// Taken so far that were ready, or were being made and awaited.
    int TakenCount() const { return taken_; }

private:
    struct Job {
        uint64_t key;
        std::string svg;
        std::string name;
        uint32_t file;
    };
    struct Made {
        std::optional<Bitmap> bitmap;
        std::string error;
        std::string name;
        uint32_t file;
        uint64_t order;
    };

    void Work();
    void Trim();
    /// Takes what was made under the key, with `lock` held on entry and released on return.
    std::optional<Bitmap> TakeMade(std::unordered_map<uint64_t, Made>::iterator found,
                                   std::unique_lock<std::mutex>& lock);

    Maker maker_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::unordered_set<uint64_t> busy_;
    std::unordered_map<uint64_t, Made> made_;
    std::unordered_set<uint32_t> reported_;  ///< Pictures whose failure has been logged; the main thread's.
    std::vector<std::thread> threads_;
    size_t heldBytes_ = 0;
    uint64_t order_ = 0;
    int taken_ = 0;
    bool stopping_ = false;
};

}  // namespace bw
