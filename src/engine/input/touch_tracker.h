#pragma once

#include <deque>

#include "engine/input/input.h"

namespace bw {

/// Turns finger events into one list of touches for each tick. Events that come too fast to be told apart
/// wait for a later tick, so that the game sees every press where it began and every drag where it ended.
class TouchTracker {
public:
    void Queue(platform::PointerAction action, int id, Vec2 screen) {
        queue_.push_back({action, id, screen});
    }
    /// Queues the end of every touch that is down or about to be.
    void CancelAll();

    /// Moves on to the next tick.
    void Advance();

    List<Touch> touches;  ///< In order of id. Their world positions are for the owner to fill in.
    Vec2 pointer;         ///< Where touch 0 is or last was, or where the mouse hovers.

private:
    struct Change {
        platform::PointerAction action;
        int id;
        Vec2 screen;
    };

    /// False when the change has to wait.
    bool Apply(const Change& change);

    std::deque<Change> queue_;
};

}  // namespace bw
