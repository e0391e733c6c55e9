#pragma once

#include <functional>
#include <span>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace bw {

/// A solid shape kept as depths on a square grid: how far inside it each node lies, negative outside. Edges
/// are found between the nodes, so they are smooth at a cell size where a bitmap would show steps.
class DistanceGrid {
public:
    struct Trace {
        List<List<Vec2>>
            pieces;  ///< Convex, counter-clockwise, of at most eight corners; they tile the solid.
        List<List<Vec2>> loops;  ///< Its closed edges, with the solid on their left.
    };

    /// Filled with a simple polygon.
    DistanceGrid(std::span<const Vec2> polygon, float cellSize);

    /// Takes away a shape, given as the distance from its edge, negative inside it. Tells whether the solid
    /// has lost anything.
    bool Subtract(const std::function<float(Vec2)>& distance);

    Trace TraceSolid() const;

private:
    Vec2 NodePosition(int node) const;
    /// Where the edge passes between two neighbouring nodes, one in the solid and one outside.
    Vec2 Crossing(int inside, int outside) const;

    Vec2 origin_;
    float cellSize_;
    int columns_;  ///< Of nodes.
    List<float> depths_;
};

}  // namespace bw
