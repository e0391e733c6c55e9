#pragma once

#include <optional>

#include "engine/gameplay.h"
#include "engine/input/input.h"

// For components that read the touches themselves. Fingers are followed by id, every gesture is measured from
// its own beginning, and a press on the HUD or on a popup is never part of one.

namespace bw {

/// The touch began on this tick, in the level and not on the interface.
bool BeginsInLevel(const Touch& touch);
bool BeginsIn(const Touch& touch, const Rect& area);

/// One finger that began in an area, for holds, swipes and rubs. Call `Update` on every frame, also while the
/// play gate is closed, or the finger's lifting goes unnoticed.
class FingerHold {
public:
    enum class State { None, Began, Held, Ended };

    /// With `mayBegin` false it only follows the finger that it has.
    State Update(const Rect& area, bool mayBegin = true);
    bool IsHeld() const { return id_.has_value(); }
    void LetGo() { id_.reset(); }

    // World points of the current hold, or else of the last.
    Vec2 Start() const { return start_; }
    Vec2 Point() const { return point_; }
    Vec2 Travel() const { return point_ - start_; }

private:
    std::optional<int> id_;
    Vec2 start_;
    Vec2 point_;
};

/// The first two fingers on the level, for pinches, spreads and twists. Call `Update` on every frame.
class TwoFingers {
public:
    /// True while two or more are down; the rest describes the first two, and means nothing otherwise.
    bool Update();
    /// How many fingers are on the level.
    int Count() const { return ids_.Count(); }
    /// Either of the first two has landed on this tick, rather than become one of them as another lifted.
    bool Landed() const { return first_.phase == TouchPhase::Began || second_.phase == TouchPhase::Began; }

    const Touch& First() const { return first_; }
    const Touch& Second() const { return second_; }
    /// The second has landed on this tick.
    bool JustBegan() const { return justBegan_; }
    bool Moved() const { return first_.phase == TouchPhase::Moved || second_.phase == TouchPhase::Moved; }
    Vec2 Middle() const { return (first_.world + second_.world) / 2.f; }
    /// Whether either of them was in the area when the second landed.
    bool BeganIn(const Rect& area) const {
        return area.Contains(firstStart_.world) || area.Contains(secondStart_.world);
    }

    // The gap between them, in world units.
    float Gap() const { return Distance(first_.world, second_.world); }
    float StartGap() const { return Distance(firstStart_.world, secondStart_.world); }
    /// By how many pixels the gap has grown; negative for a pinch.
    float SpreadPixels() const;
    /// Degrees counter-clockwise that the line between them has turned on this tick.
    float Turn() const { return turn_; }

private:
    List<int> ids_;  ///< The fingers on the level, oldest first.
    bool active_ = false;
    bool justBegan_ = false;
    float turn_ = 0;
    Touch first_, second_, firstStart_, secondStart_;
};

}  // namespace bw
