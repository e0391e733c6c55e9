#pragma once

#include <cmath>
#include <glm/vec2.hpp>

namespace bw {

/// A point or a direction. In the world x runs right and y runs up.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// 1 for zero and above, -1 below.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

/// The factor is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);

/// Moves by at most `step` and never overshoots.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

// Angles are in degrees, counter-clockwise.

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
/// The angle from the x axis, in [-180, 180].
float AngleOf(Vec2 direction);
/// The turn that takes one direction to the other, in [-180, 180]; 0 when either is zero.
float SignedAngle(Vec2 from, Vec2 to);
inline float AngleBetween(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}
Vec2 Rotated(Vec2 v, float degrees);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    /// Edges count as inside.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A 2D transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine FromPose(Vec2 position, float degrees, Vec2 scale);
    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    /// A transform that flattens space has no inverse; it gives one that maps everything to the origin.
    Affine Inverse() const;
};

/// Straight (not premultiplied) sRGB, each channel in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace bw
