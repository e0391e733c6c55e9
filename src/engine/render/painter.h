#pragma once

#include <optional>
#include <span>

#include "engine/render/sprite.h"

namespace bw {

class Batch;
class Material;
class Texture;
struct TextLayout;
struct TextLook;

/// The corner of a coloured triangle.
struct Vertex {
    Vec2 position;
    Color color;
};

/// One point of a line's course.
struct StrokePoint {
    Vec2 position;
    float width = 0;
    Color color;
};

/// How a partly filled picture grows. The radial ones start at the top.
BW_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// What drawables paint with. Coordinates are local: the transform takes them to the world, and the view
/// takes the world to the target's pixels. Y runs up everywhere. Consecutive shapes share a draw call until
/// the clip, the material or the atlas page changes.
class Painter {
    struct State {
        Affine view;
        Affine transform;
        Affine toPixels;
        Color tint = kWhite;
        bool additive = false;
        const Material* material = nullptr;
        std::optional<Rect> clip;  ///< In pixels.
    };

public:
    /// Puts the view, transform, tint, blending, material and clip back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
        ~Scope() { painter_.state_ = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& painter_;
        State saved_;
    };

    /// Made by the renderer for each pass.
    Painter(Batch& batch, Vec2 targetSize);

    /// Makes that part of the world fill the target.
    void SetView(const Rect& world);
    void SetView(const Affine& worldToPixels);
    const Affine& View() const { return state_.view; }
    /// From local space to the world; `{}` paints in the world itself.
    void SetTransform(const Affine& toWorld);
    const Affine& Transform() const { return state_.transform; }
    /// Multiplies into the colour of all that follows.
    void Tint(Color color) { state_.tint = state_.tint * color; }
    void SetAdditive(bool additive) { state_.additive = additive; }
    /// Null or empty: plain painting. The material must outlive its use.
    void SetMaterial(const Material* material);
    /// Narrows painting to the upright screen rectangle round a local one.
    void Clip(const Rect& local);

    /// In pixels.
    Vec2 TargetSize() const { return targetSize_; }
    /// The local rectangle that holds all of the target.
    Rect VisibleRect() const;
    /// The local length of one pixel, along the axis that is magnified more.
    float PixelSize() const;
    /// Painting only to learn which pictures will be needed, for them to be made ahead; nothing shows. A
    /// drawable whose pictures change size as it plays paints each size it can take then.
    bool LooksAhead() const;
    /// False when something of that extent and colour could not be seen, and need not be built.
    bool Shows(const Rect& local, Color color = kWhite) const;

    /// At its natural world size, with its pivot at the origin.
    void DrawSprite(Sprite sprite, Color color = kWhite);
    /// Stretched over the rectangle; mirrored along an axis on which `min` exceeds `max`.
    void DrawSprite(Sprite sprite, const Rect& rect, Color color = kWhite);
    /// Stretches only what lies within the sprite's borders. `pixelSize` is the local length of one of the
    /// picture's pixels; borders that do not fit shrink together, so that round corners stay round.
    void DrawSliced(Sprite sprite, const Rect& rect, float pixelSize, Color color = kWhite);
    /// Repeats from the bottom left corner.
    void DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, Color color = kWhite);
    /// Shows the share `amount`, in [0, 1], of the stretched picture.
    void DrawFilled(Sprite sprite, const Rect& rect, FillMethod method, float amount, Color color = kWhite);

    void DrawRect(const Rect& rect, Color color);
    /// Three vertices each, with hard edges. With a `tile` they are filled with it, repeated from the origin.
    void DrawTriangles(std::span<const Vertex> vertices, Sprite tile = {}, Vec2 tileSize = {1, 1});
    /// A line with smooth edges, round joins and, unless it is closed, round ends.
    void DrawStroke(std::span<const StrokePoint> points, bool closed = false);

    /// The layout's box has its top left corner at `topLeft`.
    void DrawText(const TextLayout& layout, Vec2 topLeft, const TextLook& look);

    void DrawTexture(const Texture& texture, const Rect& rect, Color color = kWhite);
    /// Only those parts of the rectangle, each showing the share of the texture that lies there, in one draw.
    void DrawTextureParts(const Texture& texture, const Rect& rect, std::span<const Rect> parts,
                          Color color = kWhite);
    /// Lays a texture over the whole target, through the material if one is given.
    void Blit(const Texture& texture, const Material* material = nullptr);

private:
    friend class Brush;

    Batch& batch_;
    Vec2 targetSize_;
    State state_;
};

}  // namespace bw
