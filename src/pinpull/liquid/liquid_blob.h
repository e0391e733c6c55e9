#pragma once

#include "engine/gameplay.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace bw {

/// The soft spot that a drop adds to the liquid camera's picture. It trails behind a fast drop, so that
/// falling liquid reads as a stream and not as beads.
class LiquidBlob : public Drawable {
public:
    Sprite sprite;
    float reach = 3.6f;   ///< Its radius, in radii of the drop's collider.
    float trail = 0.04f;  ///< The seconds of travel that it covers.

    static void Describe(Schema<LiquidBlob>& s);
    void OnEnable() override { ++*shown_; }
    void OnDisable() override { --*shown_; }
    void Draw(Painter& painter) const override;

    static bool IsAnyShown() { return *shown_ > 0; }

private:
    static inline WorldLocal<int> shown_;
};

}  // namespace bw
