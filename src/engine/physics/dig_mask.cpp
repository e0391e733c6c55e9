/*
 * Holds a solid as a grid of distances, subtracts stamps from it and gives the collider the convex
 * pieces that remain. Grid and trace are both made on first use. A stamp that removes something
 * drops the trace and reports a changed shape, so the next reader traces again.
 */
#include "engine/physics/dig_mask.h"

#include "engine/core/polygon.h"

namespace bw {
namespace {

constexpr float kMostCells = 100'000;

/// From the edge of a box round the origin whose corners have that radius; negative inside.
float DistanceFromBox(Vec2 point, Vec2 size, float radius) {
    // For size (4, 2) and radius 0, the point (3, 0) gives (1, -1) and so a distance of 1; the
    // centre gives (-2, -1) and so -1.
    const Vec2 beyond = Vec2(std::abs(point.x), std::abs(point.y)) - size / 2.f + radius;
    const float outside = Length({std::max(beyond.x, 0.f), std::max(beyond.y, 0.f)});
    return outside + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

}  // namespace

BW_COMPONENT(DigMask);

void DigMask::Describe(Schema<DigMask>& s) {
    s.Inherit<Collider>();
    s.Required("points", &DigMask::points_).MinCount(3);
    s.Optional("cellSize", &DigMask::cellSize_).Min(0.02f);
}

void DigMask::OnLoad() {
    if (!IsSimplePolygon(points_)) throw Fault("the outline has no area, or crosses or touches itself");
    if (Offset() != Vec2()) throw Fault("a mask takes no offset: move its points");
    // An outline of 24 by 16 with cells of 0.08 makes 300 by 200, or 60,000 cells, which passes.
    const Vec2 cells = BoundsOf(points_).Size() / cellSize_;
    if (cells.x * cells.y > kMostCells) throw Fault("the mask is too large for its cell size");
}

bool DigMask::StampAll(Vec2 centre, Vec2 size, float degrees, StampShape shape, LayerMask layers) {
    bool cut = false;
    for (const Ref<DigMask>& mask : FindComponents<DigMask>()) {
        if (mask->IsLive() && layers.Has(mask->Owner().Layer()))
            cut |= mask->Stamp(centre, size, degrees, shape);
    }
    return cut;
}

bool DigMask::Stamp(Vec2 centre, Vec2 size, float degrees, StampShape shape) {
    // Leads from the mask's own space through the world into the stamp's, where the box lies
    // square round the origin.
    const Affine toStamp = Affine::FromPose(centre, degrees, {1, 1}).Inverse() * Owner().ToWorld();
    const float radius = shape == StampShape::Round ? std::min(size.x, size.y) / 2 : 0;
    if (!Grid().Subtract([&](Vec2 point) { return DistanceFromBox(toStamp.Point(point), size, radius); }))
        return false;
    remains_.reset();
    ShapeChanged();
    return true;
}

DistanceGrid& DigMask::Grid() const {
    if (!grid_) grid_.emplace(points_, cellSize_);
    return *grid_;
}

const DistanceGrid::Trace& DigMask::Remains() const {
    if (!remains_) remains_ = Grid().TraceSolid();
    return *remains_;
}

void DigMask::AddPieces(const Affine& transform, List<ShapePiece>& pieces) const {
    // Taken by value, so that moving the points leaves the cached trace as it was.
    for (List<Vec2> convex : Remains().pieces) {
        for (Vec2& point : convex) point = transform.Point(point);
        pieces.push_back({std::move(convex)});
    }
}

}  // namespace bw
