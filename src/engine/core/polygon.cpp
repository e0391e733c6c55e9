/*
 * Answers geometric questions about polygons and cuts them into convex pieces. SplitConvex turns
 * the ring counter-clockwise, has Triangulate clip it into triangles, then merges neighbours
 * greedily while the result stays convex and within the corner limit. The ear and convexity tests
 * read a left turn as convex, so they depend on that direction.
 */
#include "engine/core/polygon.h"

#include <algorithm>

namespace bw {
namespace {

constexpr int kMaxConvexCorners = 8;
/// The sine of a turn below which a corner counts as straight.
constexpr float kStraight = 1e-5f;

/// Positive for a left turn at b.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

bool IsStraight(Vec2 a, Vec2 b, Vec2 c) {
    // Dividing the cross product by both lengths would give the sine; multiplying instead also
    // works for a repeated point, where both sides are zero.
    return std::abs(Turn(a, b, c)) <= kStraight * Distance(a, b) * Distance(b, c);
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 first[] = {a, b}, second[] = {c, d};
    // The bounds settle segments on one line, whose turns are all zero even when they lie apart.
    // Touching counts as meeting.
    return BoundsOf(first).Overlaps(BoundsOf(second)) && Turn(a, b, c) * Turn(a, b, d) <= 0 &&
           Turn(c, d, a) * Turn(c, d, b) <= 0;
}

Vec2 Corner(const List<Vec2>& ring, int index) {
    return ring[(index + ring.Count()) % ring.Count()];
}

/// Also drops repeated points.
void DropStraightCorners(List<Vec2>& ring) {
    for (int i = 0; i < ring.Count() && ring.Count() >= 3;) {
        if (IsStraight(Corner(ring, i - 1), ring[i], Corner(ring, i + 1))) {
            ring.RemoveAt(i);
            // The corner before now has a new neighbour and may have become straight itself.
            i = std::max(i - 1, 0);
        } else {
            ++i;
        }
    }
}

bool IsEar(const List<Vec2>& ring, int index) {
    const Vec2 a = Corner(ring, index - 1), b = ring[index], c = Corner(ring, index + 1);
    // A point on the triangle's border also blocks the ear. Points equal to its corners are
    // skipped by value.
    return Turn(a, b, c) > 0 && std::none_of(ring.begin(), ring.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

/// Takes the ear with the shortest cut first, which avoids slivers.
List<List<Vec2>> Triangulate(List<Vec2> ring) {
    List<List<Vec2>> triangles;
    for (DropStraightCorners(ring); ring.Count() >= 3; DropStraightCorners(ring)) {
        int best = -1;
        float shortest = INFINITY;
        for (int i = 0; i < ring.Count(); ++i) {
            const float cut = Distance(Corner(ring, i - 1), Corner(ring, i + 1));
            if (cut < shortest && IsEar(ring, i)) {
                shortest = cut;
                best = i;
            }
        }
        // With no ear left, the triangles found so far are returned.
        if (best < 0) break;
        triangles.push_back({Corner(ring, best - 1), ring[best], Corner(ring, best + 1)});
        ring.RemoveAt(best);
    }
    return triangles;
}

bool IsConvex(const List<Vec2>& ring) {
    for (int i = 0; i < ring.Count(); ++i) {
        if (Turn(Corner(ring, i - 1), ring[i], Corner(ring, i + 1)) <= 0) return false;
    }
    return true;
}

/// Joins `other` to `piece` if they share a side and their union is a small convex polygon.
bool TryMerge(List<Vec2>& piece, const List<Vec2>& other) {
    for (int i = 0; i < piece.Count(); ++i) {
        const int j = other.IndexOf(piece[i]);
        // Both rings run counter-clockwise, so a shared side appears in opposite directions. Exact
        // comparison works because triangulation copies corners unchanged.
        if (j < 0 || Corner(other, j - 1) != Corner(piece, i + 1)) continue;
        List<Vec2> merged;
        // Each ring leaves out one end of the shared side, so both ends appear once: two triangles
        // give 2 + 2 = 4 corners.
        for (int k = 1; k < piece.Count(); ++k) merged.push_back(Corner(piece, i + k));
        for (int k = 0; k < other.Count() - 1; ++k) merged.push_back(Corner(other, j + k));
        DropStraightCorners(merged);
        if (merged.Count() > kMaxConvexCorners || !IsConvex(merged)) return false;
        piece = std::move(merged);
        return true;
    }
    return false;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 2; i < polygon.size(); ++i)
        twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return twice / 2;
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // Counts the sides crossed by a ray to the right; an odd number means inside. Because only
        // one of the two comparisons may hold, level sides are skipped and the division is never
        // by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool IsSimplePolygon(std::span<const Vec2> polygon) {
    const size_t count = polygon.size();
    // Written as a negation so that a NaN area is refused too.
    if (!(std::abs(SignedArea(polygon)) > 0)) return false;
    for (size_t i = 0; i < count; ++i) {
        // Neighbouring sides always touch, so they are not compared; the last side is a neighbour
        // of the first. With four corners only the pairs 0-2 and 1-3 are tested.
        const size_t end = i == 0 ? count - 1 : count;
        for (size_t j = i + 2; j < end; ++j) {
            if (SegmentsMeet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count])) return false;
        }
    }
    return true;
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 way = to - from;
    const float squared = Dot(way, way);
    // Lerp clamps the share, which keeps the result between the ends.
    return squared > 0 ? Lerp(from, to, Dot(point - from, way) / squared) : from;
}

Rect BoundsOf(std::span<const Vec2> points) {
    // Needs at least one point.
    Rect bounds{points[0], points[0]};
    for (Vec2 p : points) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds;
}

List<List<Vec2>> SplitConvex(std::span<const Vec2> polygon) {
    List<Vec2> ring(polygon.begin(), polygon.end());
    if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    List<List<Vec2>> pieces = Triangulate(std::move(ring));
    for (int i = 0; i < pieces.Count(); ++i) {
        for (int j = i + 1; j < pieces.Count(); ++j) {
            if (!TryMerge(pieces[i], pieces[j])) continue;
            pieces.RemoveAt(j);
            j = i;  // The piece has new sides, so all the others get another try.
        }
    }
    return pieces;
}

}  // namespace bw
