#pragma once

#include "engine/core/distance_grid.h"
#include "engine/physics/collider.h"

namespace bw {

/// A `Round` stamp has half circles for its two shorter sides.
enum class StampShape { Round, Box };

/// A solid that can be dug away. It starts as a filled outline; every stamp cuts a hole and rebuilds the
/// shape. A copy starts whole again.
class DigMask : public Collider {
public:
    static void Describe(Schema<DigMask>& s);
    void OnLoad() override;

    /// Cuts every live mask on those layers, and tells whether any lost something. All in world space.
    static bool StampAll(Vec2 centre, Vec2 size, float degrees, StampShape shape, LayerMask layers = {});
    bool Stamp(Vec2 centre, Vec2 size, float degrees, StampShape shape);

    /// What is left, in the object's space.
    const DistanceGrid::Trace& Remains() const;

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;
    DistanceGrid& Grid() const;

    List<Vec2> points_;
    float cellSize_ = 0.08f;  ///< The finest detail that it keeps.

    mutable std::optional<DistanceGrid> grid_;
    mutable std::optional<DistanceGrid::Trace> remains_;
};

}  // namespace bw
