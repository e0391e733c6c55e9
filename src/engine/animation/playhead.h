#pragma once

namespace bw {

/// A place in a clip, in seconds.
class Playhead {
public:
    /// The stretch of the clip that one step went through.
    struct Step {
        float from = 0;
        float to = 0;  ///< Beyond the length when a loop went round.
        float length = 0;
        bool loop = false;
        bool ended = false;  ///< This step reached the end, or the end of a round.

        /// True in exactly one step of each round.
        bool Passes(float time) const;
    };

    Playhead() = default;
    Playhead(float length, bool loop, float from = 0);

    Step Advance(float seconds);

    float Time() const { return time_; }
    /// Never true for a loop.
    bool IsFinished() const { return finished_; }

private:
    float length_ = 0;
    float time_ = 0;
    bool loop_ = false;
    bool begun_ = false;
    bool finished_ = false;
};

}  // namespace bw
