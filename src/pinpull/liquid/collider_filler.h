#pragma once

#include "pinpull/liquid/runnel_spawner.h"

namespace bw {

/// Lays an emitter's drops out on a grid inside a box, circle or polygon, so that a vessel starts full.
class ColliderFiller : public Component {
public:
    Ref<Collider> collider;
    Ref<Runnel_Spawner> runnel_Spawner;  ///< Without one it only counts places, for a ColliderTrigger.
    float radius = 1;                    ///< Of a drop, when there is no emitter.
    int circleDetailPoints = 10;         ///< The corners of the polygon that stands for a circle.
    bool Masked = false;                 ///< Fills the rest of the shape's bounds instead.

    static void Describe(Schema<ColliderFiller>& s);
    /// Fills at first, and again whenever the collider is replaced.
    void Update() override;

    float Radius() const;
    // In the world, as of the last refresh.
    const List<Vec2>& PointsInside() const { return pointsInside_; }
    const List<Vec2>& PointsOutside() const { return pointsOutside_; }

    int InsidePointsCount() const { return pointsInside_.Count(); }
    int OutsidePointsCount() const { return pointsOutside_.Count(); }

    // The corners of a shape, in the world.
    static List<Vec2> GetBoxPoints(const BoxCollider& box);
    static List<Vec2> GetCirclePoints(const CircleCollider& circle, int count);
    static List<Vec2> GetPolygonPoints(const PolygonCollider& polygon);
    /// `masked` reverses the answer.
    static bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon, bool masked);
    /// Visits the middle of every whole cell of 2 `r` in the shape's bounds, row by row from the lower left.
    static void FillByGrid(const Collider& shape, float r, const std::function<void(Vec2)>& action);
    /// Sorts those points into the two lists. A shape of another kind leaves both empty.
    void GetPointsInCollider(const Collider& shape, float r, List<Vec2>& inside, List<Vec2>& outside,
                             bool masked) const;

    void Refresh();
    void Fill();
    void Clear();

private:
    bool HasEmitter() const;

    List<Vec2> pointsInside_;
    List<Vec2> pointsOutside_;
    Ref<Collider> lastCollider_;
};

/// Tells, whenever a drop enters or leaves its trigger, whether that holds as many as a filler has places.
class ColliderTrigger : public Component {
public:
    Ref<ColliderFiller> colliderFiller;
    List<std::string> tags;  ///< What counts; drops by default.
    bool check = true;
    Event<> onTrue;
    Event<> onFalse;

    ColliderTrigger();
    static void Describe(Schema<ColliderTrigger>& s);
    void Start() override { onFalse(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool CheckFilled() const;
    void Apply(bool active) { (active ? onTrue : onFalse)(); }

private:
    List<Ref<Object>> inArea_;
};

}  // namespace bw
