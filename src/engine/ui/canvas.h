#pragma once

#include "engine/core/enum.h"
#include "engine/render/drawable.h"

namespace bw {

/// - Screen: fixed to the window and drawn over all cameras.
/// - World: part of the level, drawn and sorted like a sprite.
BW_ENUM(CanvasSpace, Screen, World);

/// The root of a piece of interface. It draws everything beneath it in tree order and offers it to presses.
///
/// Local positions beneath it are interface units. A screen canvas lies over the view of a camera at rest at
/// the origin, so the *world* positions of its objects mean the same on every screen canvas and can be copied
/// between them. Use the conversions below for a level whose camera may have moved.
class Canvas : public Drawable {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};
    /// Interface units in one world unit.
    static constexpr float kUnitsPerWorld = 192;

    CanvasSpace space = CanvasSpace::Screen;
    Vec2 size = kDesignSize;  ///< Of a world canvas.

    static void Describe(Schema<Canvas>& s);

    /// The outermost canvas that holds the object; empty when there is none.
    static Ref<Canvas> Of(const Object& object);

    /// What children anchor to. On the screen it is a column 1080 wide and at least 1920 high.
    Rect LocalBounds() const override;
    /// The whole window in interface units; wider than the column in a wide window.
    static Vec2 WindowSize();

    // Between pixels from the bottom left corner and the `Position()` of objects on this canvas.
    Vec2 PositionToScreen(Vec2 position) const;
    Vec2 ScreenToPosition(Vec2 screen) const;
    // Between a point of the level, as the main camera shows it, and the position on this canvas over it.
    Vec2 LevelToPosition(Vec2 level) const;
    Vec2 PositionToLevel(Vec2 position) const;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw(Painter& painter) const override;
    void PaintPart(Painter& painter, const Object& part, bool inactiveToo) const override;
    bool ClaimsSubtree() const override { return true; }
    bool IsOverlay() const override { return space == CanvasSpace::Screen; }

    /// Keeps a screen canvas over the resting view, whatever has happened to its ancestors.
    void PinToScreen();
};

/// A component that changes how its object and everything beneath it is drawn on a canvas.
class ICanvasEffect {
public:
    /// The painter is in the object's space.
    virtual void Affect(Painter& painter) const = 0;

protected:
    ~ICanvasEffect() = default;
};

}  // namespace bw
