#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <variant>

#include "engine/physics/collider.h"

// The border between the engine's geometry and Box2D, which aborts on anything degenerate. Private to
// physics.

namespace bw {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline const b2Transform kIdentity{b2Vec2(0, 0), b2Rot(0)};

/// Beyond this distance from the origin floats are too coarse to simulate.
inline constexpr float kWorldLimit = 10000;

/// False also for what is not a number.
inline bool IsWithinWorld(Vec2 point) {
    return std::abs(point.x) < kWorldLimit && std::abs(point.y) < kWorldLimit;
}

/// The value, limited to a size that cannot overflow in the solver. Throws a Fault unless it is finite.
float Sane(float value);
inline Vec2 Sane(Vec2 v) {
    return {Sane(v.x), Sane(v.y)};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// A piece that Box2D is sure to accept.
class Shape {
public:
    /// Empty for a piece that is too small, too far away or not made of numbers.
    static std::optional<Shape> From(const ShapePiece& piece);

    const b2Shape& Get() const {
        return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, shape_);
    }

private:
    template <class T>
    explicit Shape(const T& shape) : shape_(shape) {}

    std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape> shape_;
};

ShapePiece BoxPiece(const Affine& transform, Vec2 size);

bool ShapesOverlap(const b2Shape& a, const b2Transform& whereA, const b2Shape& b, const b2Transform& whereB);

/// Calls `visit(fixture)` for everything whose loose bounds meet the box.
template <class Visit>
void QueryBox(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
}

inline b2AABB BoxOf(const b2Shape& shape, const b2Transform& where) {
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    return box;
}

/// Wakes whatever lies on or next to a body that is about to be placed elsewhere, or just was.
void WakeNeighbours(b2Body& body);
/// Places a body without sweeping it, unless it is there already. Tells whether it moved.
bool Teleport(b2Body& body, const Object& to);

}  // namespace bw
