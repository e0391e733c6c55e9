#pragma once

namespace bw {

/// For a system that has something to do while the game is paused in the background and no tick runs.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;

    /// Called at no fixed rate. It must leave the scene alone.
    virtual void WhilePaused() = 0;
};

}  // namespace bw
