#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace bw {

/// Colliders on this layer take no presses, and queries see them only when asked to.
inline constexpr int kIgnoreRaycastLayer = 2;

/// Which colliders a query sees. A LayerMask converts to one.
struct QueryFilter {
    QueryFilter() = default;
    QueryFilter(LayerMask mask) : layers(mask) {}

    QueryFilter WithoutTriggers() const;
    /// Leaves out that object and everything below it, such as the one who looks.
    QueryFilter Ignoring(const Object& object) const;

    LayerMask layers = ~LayerMask::Only(kIgnoreRaycastLayer);
    bool triggers = true;
    const Object* ignored = nullptr;
};

/// What a cast met; false when it met nothing.
struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  ///< How far the cast got; 0 when it began inside the collider.

    explicit operator bool() const { return collider != nullptr; }
};

/// Questions to the world of colliders. They see every change made so far, also since the last step.
namespace Physics {

inline constexpr float kUnlimited = 1000;

/// Units per second squared; (0, -9.81) in a new world.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// The layers that collide with this one, by the table in "layers.yaml".
LayerMask CollisionMask(int layer);

// A cast gives the nearest hit, its "All" form one hit for each collider, nearest first. The direction need
// not be of unit length; with no direction or no distance a cast is an overlap test at its origin.

RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimited, const QueryFilter& filter = {});
List<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance = kUnlimited,
                            const QueryFilter& filter = {});
RaycastHit Linecast(Vec2 from, Vec2 to, const QueryFilter& filter = {});
RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kUnlimited,
                      const QueryFilter& filter = {});
RaycastHit BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance = kUnlimited,
                   const QueryFilter& filter = {});

// Overlaps come front first: by depth, then the one drawn on top.

Ref<Collider> OverlapPoint(Vec2 point, const QueryFilter& filter = {});
List<Ref<Collider>> OverlapPointAll(Vec2 point, const QueryFilter& filter = {});
List<Ref<Collider>> OverlapCircleAll(Vec2 centre, float radius, const QueryFilter& filter = {});
List<Ref<Collider>> OverlapBoxAll(Vec2 centre, Vec2 size, float degrees = 0, const QueryFilter& filter = {});
/// Everything but the collider itself.
List<Ref<Collider>> OverlapCollider(const Collider& collider, const QueryFilter& filter = {});

}  // namespace Physics
}  // namespace bw
