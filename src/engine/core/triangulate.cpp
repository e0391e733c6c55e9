#include "engine/core/triangulate.h"

#include <algorithm>

namespace bw {
namespace {

/// Whether the corner `b` can be cut off without taking in any other corner.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& corners) {
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(corners, [&](Vec2 p) {
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

std::vector<Vec2> Triangulate(std::span<const Vec2> polygon) {
    std::vector<Vec2> corners(polygon.begin(), polygon.end()), triangles;
    // Moving on after each cut gives plump triangles rather than a fan of slivers.
    for (size_t i = 0, misses = 0; corners.size() >= 3 && misses < corners.size(); ++i) {
        const size_t count = corners.size();
        i %= count;
        const Vec2 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
        if (IsEar(a, b, c, corners)) {
            triangles.insert(triangles.end(), {a, b, c});
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace bw
