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
    float radius = 0.33f;  ///< Some three or four times the drop's, so that neighbours merge.
    float trail = 0.04f;   ///< The seconds of travel that it covers.

    static void Describe(Schema<LiquidBlob>& s);
    void OnEnable() override { ++*shown_; }
    void OnDisable() override { --*shown_; }
    void Draw(Painter& painter) const override;
    /// The upright world rectangle that its spot, trail and all, covers this frame.
    Rect Reach() const;

    static bool IsAnyShown() { return *shown_ > 0; }

private:
    static inline WorldLocal<int> shown_;
};

}  // namespace bw
