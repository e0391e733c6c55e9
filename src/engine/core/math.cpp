/*
 * Implements the angle, movement and transform helpers, with degrees at every interface and
 * radians only inside the trigonometric calls.
 */
#include "engine/core/math.h"

namespace bw {

Vec2 Normalized(Vec2 v) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(v);
    return length > kShortest ? v / length : Vec2{};
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + Sign(to - from) * step;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // The test for zero matters when `step` is negative: the first comparison then fails and the
    // division would be by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

float WrapAngle(float degrees) {
    // For -90 the floor is -1, which gives 270. NaN and the infinities fail the range check below
    // and come out as 0.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to 360.
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, so the result is -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2{} || to == Vec2{}) return 0;
    return Degrees(std::atan2(Cross(from, to), Dot(from, to)));
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::FromPose({}, degrees, {1, 1}).Direction(v);
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Has to follow the axes, since Direction uses them to carry the old origin back.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace bw
