#pragma once

#include "engine/gameplay.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace bw {

/// The tints of one kind of castle. The pictures that they are laid over are nearly grey.
struct MasonryLook {
    Color stone;
    Color mortar;
    Color facade;  ///< The bricks of blocks, and below the room.
    Color back;
    Color moss;

    static void Describe(Schema<MasonryLook>& s);
};

/// Stone walls along lines. At load it makes their colliders, one child for each straight stretch so that
/// every landing is a contact of its own.
class Masonry : public Drawable {
public:
    /// All lines are the middle lines of walls this thick.
    static constexpr float kThickness = 0.3f;

    List<Vec2> outline;       ///< The closed outer wall; may be empty.
    List<List<Vec2>> walls;   ///< Open lines.
    List<List<Vec2>> blocks;  ///< Closed and filled.

    List<Sprite> stones;         ///< Laid end to end.
    List<Sprite> uprightStones;  ///< Stacked.
    Sprite cornerStone;          ///< At right angles.
    Sprite bendStone;            ///< At all others.
    Sprite bricks;
    List<Sprite> mosses;
    List<MasonryLook> looks;  ///< They take turns like the campaign's backgrounds.
    MasonryLook halloweenLook;

    static void Describe(Schema<Masonry>& s);
    void OnLoad() override;
    void Draw(Painter& painter) const override;

    const MasonryLook& Look() const;
    /// Lays a course of stones along a line.
    void DrawWall(Painter& painter, const List<Vec2>& line, bool closed, Color tint) const;
    void DrawBricks(Painter& painter, const List<Vec2>& polygon, Color top, Color bottom) const;

private:
    void AddColliders(const List<Vec2>& line, bool closed);
    Object& AddSolid(Vec2 at, float degrees);
    void DrawStretch(Painter& painter, Vec2 from, Vec2 to, Color tint) const;
    void DrawMoss(Painter& painter, const List<Vec2>& line, bool closed) const;
};

/// What lies behind a room's things: its back wall with the walls' shadows, battlements, and the tower below.
class BackWall : public Drawable {
public:
    Ref<Masonry> masonry;
    bool battlements = true;
    bool tower = true;

    static void Describe(Schema<BackWall>& s);
    void Draw(Painter& painter) const override;

private:
    void DrawTower(Painter& painter, const List<Vec2>& ring) const;
    void DrawBattlements(Painter& painter, const List<Vec2>& ring) const;
    void DrawShadows(Painter& painter, const List<Vec2>& ring) const;
};

}  // namespace bw
