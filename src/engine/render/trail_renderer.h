#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"

namespace bw {

/// A tapering line along the way that the object has just come. Hiding the object forgets the way.
class TrailRenderer : public Drawable {
public:
    float time = 0.3f;   ///< Seconds of game time that a point lasts.
    float width = 0.2f;  ///< At the object, in world units.
    float endWidth = 0;
    std::optional<Color> endColor;  ///< None: the same all along.
    float minDistance = 0.05f;      ///< World units between two points.
    bool emitting = true;           ///< While false the object leaves a gap, and the rest fades as usual.

    static void Describe(Schema<TrailRenderer>& s);

    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    struct Point {
        Vec2 position;
        double born;
        bool afterGap;
    };

    std::vector<Point> points_;  ///< The oldest first.
    bool inGap_ = false;
};

}  // namespace bw
