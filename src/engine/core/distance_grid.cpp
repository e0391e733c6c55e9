#include "engine/core/distance_grid.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/core/polygon.h"

namespace bw {
namespace {

constexpr int kMostCorners = 8;
/// Twice the area of a triangle that counts as a straight line.
constexpr float kStraight = 2e-6f;
/// A cut shallower than this share of a cell is not worth a new trace.
constexpr float kLeastCut = 0.02f;

float DepthIn(std::span<const Vec2> polygon, Vec2 point) {
    float nearest = Distance(point, polygon[0]);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 onSide = ClosestOnSegment(polygon[i], polygon[(i + 1) % polygon.size()], point);
        nearest = std::min(nearest, Distance(point, onSide));
    }
    return PolygonContains(polygon, point) ? nearest : -nearest;
}

/// Counter-clockwise, without corners that lie on a straight line.
List<Vec2> ConvexHull(List<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    List<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        const int start = hull.Count();
        for (Vec2 point : points) {
            while (hull.Count() >= start + 2 &&
                   Cross(hull.back() - hull[hull.Count() - 2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    // Only now may nearly straight corners go: rounding shuffles the points of an upright side in the sort,
    // and a tolerance in the pass above would take the side's end for one of them.
    for (int i = 0; i < hull.Count() && hull.Count() > 2;) {
        const Vec2 before = hull[(i + hull.Count() - 1) % hull.Count()], after = hull[(i + 1) % hull.Count()];
        if (Cross(hull[i] - before, after - hull[i]) <= kStraight) {
            hull.erase(hull.begin() + i);
        } else {
            ++i;
        }
    }
    return hull;
}

/// Measured from a corner, since small areas far from the origin drown in rounding.
float AreaOf(const List<Vec2>& convex) {
    float twice = 0;
    for (int i = 2; i < convex.Count(); ++i) twice += Cross(convex[i - 1] - convex[0], convex[i] - convex[0]);
    return twice / 2;
}

/// Grows `run` by its neighbour if the two make one convex piece.
bool Join(List<Vec2>& run, const List<Vec2>& neighbour, float tolerance) {
    List<Vec2> both = run;
    both.insert(both.end(), neighbour.begin(), neighbour.end());
    both = ConvexHull(std::move(both));
    if (both.Count() < 3 || both.Count() > kMostCorners) return false;
    if (AreaOf(both) > AreaOf(run) + AreaOf(neighbour) + tolerance) return false;
    run = std::move(both);
    return true;
}

}  // namespace

DistanceGrid::DistanceGrid(std::span<const Vec2> polygon, float cellSize) : cellSize_(cellSize) {
    // The outermost nodes lie outside, so that every edge closes.
    const Rect bounds = BoundsOf(polygon);
    origin_ = bounds.min - cellSize / 2;
    const Vec2 cells = bounds.Size() / cellSize;
    columns_ = static_cast<int>(cells.x) + 3;
    const int nodes = columns_ * (static_cast<int>(cells.y) + 3);
    for (int node = 0; node < nodes; ++node) depths_.push_back(DepthIn(polygon, NodePosition(node)));
}

Vec2 DistanceGrid::NodePosition(int node) const {
    return origin_ + Vec2(node % columns_, node / columns_) * cellSize_;
}

Vec2 DistanceGrid::Crossing(int inside, int outside) const {
    const float share = depths_[inside] / (depths_[inside] - depths_[outside]);
    return Lerp(NodePosition(inside), NodePosition(outside), share);
}

bool DistanceGrid::Subtract(const std::function<float(Vec2)>& distance) {
    bool changed = false;
    for (int node = 0; node < depths_.Count(); ++node) {
        const float depth = distance(NodePosition(node));
        if (!(depth < depths_[node] - kLeastCut * cellSize_)) continue;
        changed |= depths_[node] > 0 && depth < cellSize_;
        depths_[node] = depth;
    }
    return changed;
}

DistanceGrid::Trace DistanceGrid::TraceSolid() const {
    using Link = std::pair<int, int>;  // A node in the solid and its neighbour outside.
    std::map<Link, Link> edgeGoesOnTo;
    Trace trace;
    bool followsPiece = false;
    for (int node = 0; node + columns_ + 1 < depths_.Count(); ++node) {
        if (node % columns_ == columns_ - 1) continue;
        const std::array corners{node, node + 1, node + columns_ + 1, node + columns_};
        List<Vec2> piece;
        List<Link> crossings;
        for (size_t i = 0; i < corners.size(); ++i) {
            const int here = corners[i], next = corners[(i + 1) % corners.size()];
            const bool solid = depths_[here] > 0;
            if (solid) piece.push_back(NodePosition(here));
            if (solid == (depths_[next] > 0)) continue;
            const Link link = crossings.emplace_back(solid ? Link{here, next} : Link{next, here});
            piece.push_back(Crossing(link.first, link.second));
        }
        // Going round the cell, crossings leave the solid and enter it by turns; the edge joins such a pair.
        for (int i = depths_[node] > 0 ? 0 : 1; i < crossings.Count(); i += 2)
            edgeGoesOnTo[crossings[i]] = crossings[(i + 1) % crossings.Count()];

        const bool isSolid = !piece.empty();
        if (isSolid && !(followsPiece && Join(trace.pieces.back(), piece, cellSize_ * cellSize_ / 200)))
            trace.pieces.push_back(std::move(piece));
        followsPiece = isSolid;
    }

    while (!edgeGoesOnTo.empty()) {
        List<Vec2>& loop = trace.loops.emplace_back();
        for (auto at = edgeGoesOnTo.begin(); at != edgeGoesOnTo.end();) {
            loop.push_back(Crossing(at->first.first, at->first.second));
            const Link next = at->second;
            edgeGoesOnTo.erase(at);
            at = edgeGoesOnTo.find(next);
        }
    }
    return trace;
}

}  // namespace bw
