#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics_material.h"

class b2Body;
class b2Fixture;

namespace bw {

class PhysicsSystem;
class Rigidbody;

/// A part of a collider's shape: a circle (one point and a radius), a line (two points), or a convex polygon
/// of up to eight corners in either winding.
struct ShapePiece {
    List<Vec2> points;
    float radius = 0;
};

/// A shape that can be pressed, queried and, unless it is a trigger, collided with. It belongs to the nearest
/// Rigidbody on or above its object and is a fixed obstacle without one. Sizes are in the object's own space,
/// so they scale and mirror with it; scaled down to nothing, it touches nothing.
class Collider : public Component {
public:
    ~Collider() override;
    static void Describe(Schema<Collider>& s);

    /// A trigger blocks nothing and reports what overlaps it, provided that one of the two has a Rigidbody.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// Without one it has its body's.
    void SetMaterial(std::optional<PhysicsMaterial> material);

    /// Empty for a fixed obstacle.
    Ref<Rigidbody> Body() const;

    // Pure geometry in world space: these also answer for a disabled collider.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 point) const;
    bool Overlaps(const Collider& other) const;
    List<ShapePiece> WorldPieces() const { return Pieces(Owner().ToWorld()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

protected:
    /// Appends the shape, with every point taken through `transform`, which includes the offset.
    virtual void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const = 0;
    /// Call after changing anything that `AddPieces` reads. Contacts that still hold go on unbroken.
    void ShapeChanged();

    template <class V>
    void Reshape(V& field, V value) {
        if (field == value) return;
        field = std::move(value);
        ShapeChanged();
    }

private:
    friend class ContactTracker;
    friend class PhysicsSystem;
    friend class Rigidbody;

    List<ShapePiece> Pieces(Affine transform) const;
    void MarkStale();
    void Sync();
    void Build(b2Body& body, const Affine& toBody);
    void RemoveFixtures();
    void RemoveOwnBody();

    Vec2 offset_;
    bool trigger_ = false;
    std::optional<PhysicsMaterial> material_;

    PhysicsSystem* system_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;  ///< The body that holds the fixtures.
    b2Body* ownBody_ = nullptr;       ///< Holds them instead for a fixed obstacle.
    std::vector<b2Fixture*> fixtures_;
    Affine toBody_;                  ///< The transform that the fixtures were built with.
    std::vector<uint64_t> touches_;  ///< Its keys in the contact tracker.
    uint32_t serial_ = 0;            ///< New with every entry into the world; 0 outside it.
    bool recording_ = false;         ///< Someone wants this step's impulses of one of its contacts.
    bool stale_ = false;
    bool shapeStale_ = false;
};

class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& s);
    void OnLoad() override;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { Reshape(size_, size); }

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;

    Vec2 size_{1, 1};
};

/// Stays round under an uneven scale, by the larger factor.
class CircleCollider : public Collider {
public:
    static void Describe(Schema<CircleCollider>& s);

    float Radius() const { return radius_; }
    void SetRadius(float radius) { Reshape(radius_, radius); }

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;

    float radius_ = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& s);
    void OnLoad() override;

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { Reshape(size_, size); }

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;

    Vec2 size_{0.5f, 1};
};

/// A filled outline, convex or not, in either winding.
class PolygonCollider : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& s);
    void OnLoad() override;

    const List<Vec2>& Points() const { return points_; }
    /// An outline that crosses itself or has no area is a Fault.
    void SetPoints(List<Vec2> points);

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;

    List<Vec2> points_;
};

/// An open line without thickness, solid from both sides.
class EdgeCollider : public Collider {
public:
    static void Describe(Schema<EdgeCollider>& s);
    void OnLoad() override;

    const List<Vec2>& Points() const { return points_; }
    void SetPoints(List<Vec2> points) { Reshape(points_, std::move(points)); }

private:
    void AddPieces(const Affine& transform, List<ShapePiece>& pieces) const override;

    List<Vec2> points_;
};

}  // namespace bw
