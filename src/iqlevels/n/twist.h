#pragma once

#include "iqkit/input/fingers.h"

namespace bw {

/// Turns an object as the line between two fingers turns. Movements add up until they pass a degree, which
/// keeps resting fingers from making it tremble.
class Twist {
public:
    /// Measures from where the fingers are now. False while they are too close to have a direction.
    bool Begin(const TwoFingers& fingers) { return Begin(Line(fingers)); }

    /// True when the object has turned.
    bool Step(const TwoFingers& fingers, Object& object) { return Step(Line(fingers), object); }

    // The same for any other line, such as that from one finger to the object. `Begin` tells whether it has a
    // direction.
    bool Begin(Vec2 line) {
        startVector_ = line;
        return Length(line) > kLeastPixels;
    }
    bool Step(Vec2 line, Object& object) {
        if (startVector_ == Vec2{}) return false;
        const float angle = SignedAngle(startVector_, line);
        if (std::abs(angle) <= kLeastDegrees) return false;
        object.SetAngle(object.Angle() + angle);
        startVector_ = line;
        return true;
    }

private:
    static constexpr float kLeastPixels = 1;
    static constexpr float kLeastDegrees = 1;

    static Vec2 Line(const TwoFingers& fingers) { return fingers.Second().screen - fingers.First().screen; }

    Vec2 startVector_{};
};

/// The line from the first touch on the screen to the second, in pixels, whichever fingers those are.
inline Vec2 TouchLine(const List<Touch>& touches) {
    return touches[1].screen - touches[0].screen;
}

}  // namespace bw
