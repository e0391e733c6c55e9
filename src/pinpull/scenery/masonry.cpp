/*
 * Builds stone walls from lines of points, once as colliders and once as pictures. Loading checks
 * the points, then gives each straight stretch a child object with a box, so drawing can count on
 * polygons that are simple. Drawing lays mortar, stones, corner pieces, bricks and moss afresh
 * from the same lines and stores nothing. What varies from stone to stone comes from Scatter by
 * place, so nothing flickers between frames.
 */
#include "pinpull/scenery/masonry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/polygon.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "frame/flow/game_controller.h"
#include "pinpull/play_state.h"
#include "pinpull/scenery/wall_line.h"

namespace bw {
namespace {

constexpr float kHalf = Masonry::kThickness / 2;
constexpr float kShortestStretch = 0.05f;
/// Rooms are a few units across; a point beyond this is a typing mistake, and its stones would never end.
constexpr float kFarthestPoint = 100;
constexpr float kStoneLength = 0.56f;
constexpr float kStoneHeight = 0.4f;  ///< In an upright wall.
constexpr float kJointJitter = 0.3f;  ///< In stones.
constexpr float kToneSpread = 0.09f;
constexpr float kMortarRim = 0.02f;
constexpr float kCornerHalf = kHalf + 0.035f;
/// The sine of the slope beyond which stones are stacked instead of laid.
constexpr float kUpright = 0.95f;

constexpr float kMossSpacing = 0.7f;
constexpr float kMossChance = 0.22f;
constexpr float kSteepestMoss = 0.6f;

Color Toned(Color color, Vec2 place) {
    const float tone = 1 - kToneSpread * Scatter(place, 0);
    return color * Color{tone, tone, Lerp(tone, 1, 0.4f)};
}

template <class T>
const T& PickFor(const List<T>& choices, Vec2 place) {
    // Scatter stays below 1, so 0.8 among 3 choices gives index 2; the list must not be empty.
    // Tone, picture, joint and moss each use a salt of their own, 0 to 3, so that one choice does
    // not dictate another at the same place.
    return choices[static_cast<int>(Scatter(place, 1) * static_cast<float>(choices.Count()))];
}

void RequireNear(const List<Vec2>& line) {
    for (const Vec2& point : line) {
        // The test is negated so that a NaN, which fails both comparisons, is refused as well.
        if (!(std::abs(point.x) <= kFarthestPoint && std::abs(point.y) <= kFarthestPoint))
            throw Fault(fmt::format("a point of a wall lies more than {} units away", kFarthestPoint));
    }
}

void RequireSimple(const List<Vec2>& polygon) {
    if (!IsSimplePolygon(polygon))
        throw Fault(
            "an outline or a block must enclose some area without crossing itself or repeating a point");
}

}  // namespace

BW_COMPONENT(Masonry);

void MasonryLook::Describe(Schema<MasonryLook>& s) {
    s.Required("stone", &MasonryLook::stone);
    s.Required("mortar", &MasonryLook::mortar);
    s.Required("facade", &MasonryLook::facade);
    s.Required("back", &MasonryLook::back);
    s.Required("moss", &MasonryLook::moss);
}

void Masonry::Describe(Schema<Masonry>& s) {
    s.Inherit<Drawable>();
    s.Optional("outline", &Masonry::outline);
    s.Optional("walls", &Masonry::walls);
    s.Optional("blocks", &Masonry::blocks);
    // PickFor and the remainder in Look need lists that are not empty. Mosses may be missing
    // because DrawMoss checks for that.
    s.Required("stones", &Masonry::stones).MinCount(1);
    s.Required("uprightStones", &Masonry::uprightStones).MinCount(1);
    s.Required("cornerStone", &Masonry::cornerStone);
    s.Required("bendStone", &Masonry::bendStone);
    s.Required("bricks", &Masonry::bricks);
    s.Optional("mosses", &Masonry::mosses);
    s.Required("looks", &Masonry::looks).MinCount(1);
    s.Required("halloweenLook", &Masonry::halloweenLook);
}

void Masonry::OnLoad() {
    RequireNear(outline);
    for (const List<Vec2>& line : walls) RequireNear(line);
    for (const List<Vec2>& line : blocks) RequireNear(line);
    if (!outline.empty()) RequireSimple(outline);
    AddColliders(outline, true);
    for (const List<Vec2>& wall : walls) {
        if (wall.Count() < 2) throw Fault("a wall needs at least two points");
        AddColliders(wall, false);
    }
    for (const List<Vec2>& block : blocks) {
        RequireSimple(block);
        AddColliders(block, true);
        // The boxes cover only the rim; this fills the inside. Its object has no offset or turn,
        // so the points serve as they are.
        AddSolid({}, 0).AddComponent<PolygonCollider>()->SetPoints(block);
    }
}

Object& Masonry::AddSolid(Vec2 at, float degrees) {
    Object& solid = *CreateObject("Wall", &Owner());
    solid.tag = Owner().tag;
    solid.SetLayer(Owner().Layer());
    solid.SetLocalPosition(at);
    solid.SetLocalAngle(degrees);
    return solid;
}

void Masonry::AddColliders(const List<Vec2>& line, bool closed) {
    for (const Stretch& stretch : StretchesOf(line, closed)) {
        if (Distance(stretch.from, stretch.to) < kShortestStretch)
            throw Fault("two points of a wall are too close");
        // At a right angle both boxes run on by half a thickness and so fill the outer corner. A
        // stretch 2 long that is square only at its start gets a box 2.15 long at offset 0.925,
        // which reaches from -0.15 to 2.
        const float before = stretch.beginsSquare ? kHalf : 0, after = stretch.endsSquare ? kHalf : 0;
        const float length = before + Distance(stretch.from, stretch.to) + after;
        Object& solid = AddSolid(stretch.from, AngleOf(stretch.Direction()));
        const Ref<BoxCollider> box = solid.AddComponent<BoxCollider>();
        box->SetSize({length, kThickness});
        box->SetOffset({length / 2 - before, 0});
        // Boxes that meet at another angle leave a wedge open on the outer side, which this disc
        // rounds off. Only the stretch that begins there adds it, so each bend gets one.
        if (stretch.isJoined && !stretch.beginsSquare) solid.AddComponent<CircleCollider>()->SetRadius(kHalf);
    }
}

const MasonryLook& Masonry::Look() const {
    if (IsHalloween()) return halloweenLook;
    // Without a controller, or with a level below 1, level 1 is taken, so the index cannot turn
    // negative. With three looks, the fourth group of levels starts again at the first.
    const int level = GameController::Instance ? std::max(GameController::Instance->currentLevel, 1) : 1;
    return looks[(level - 1) / kLevelsPerGroup % looks.Count()];
}

void Masonry::Draw(Painter& painter) const {
    const MasonryLook& look = Look();
    // Later lines cover the ends of earlier ones, and the outer wall covers all.
    for (const List<Vec2>& wall : walls) DrawWall(painter, wall, false, look.stone);
    // Bricks reach out to the middle line of the block's wall, so its stones must come after them
    // to cover the edge.
    for (const List<Vec2>& block : blocks) DrawBricks(painter, block, look.facade, look.facade);
    for (const List<Vec2>& block : blocks) DrawWall(painter, block, true, look.stone);
    DrawWall(painter, outline, true, look.stone);

    // Moss waits until all stones are down, or a wall drawn later could hide it.
    for (const List<Vec2>& wall : walls) DrawMoss(painter, wall, false);
    for (const List<Vec2>& block : blocks) DrawMoss(painter, block, true);
    DrawMoss(painter, outline, true);
}

void Masonry::DrawBricks(Painter& painter, const List<Vec2>& polygon, Color top, Color bottom) const {
    // The shade runs over the height of the whole polygon, not of each convex piece, so no seam
    // shows between pieces. That height is a divisor and must not be zero; for blocks
    // RequireSimple sees to it.
    const Rect bounds = BoundsOf(polygon);
    std::vector<Vertex> vertices;
    for (const List<Vec2>& piece : SplitConvex(polygon)) {
        for (int i = 2; i < piece.Count(); ++i) {
            for (const Vec2& corner : {piece[0], piece[i - 1], piece[i]})
                vertices.push_back({corner, Lerp(bottom, top, (corner.y - bounds.min.y) / bounds.Size().y)});
        }
    }
    painter.DrawTriangles(vertices, bricks, bricks.Size());
}

void Masonry::DrawWall(Painter& painter, const List<Vec2>& line, bool closed, Color tint) const {
    const List<Stretch> stretches = StretchesOf(line, closed);
    // DrawnIn reads two points, so a line without stretches, such as an empty outline, has to
    // leave here.
    if (stretches.empty()) return;
    std::vector<StrokePoint> bed;
    for (Vec2 point : closed ? line : DrawnIn(line, kHalf))
        bed.push_back({point, kThickness + 2 * kMortarRim, Look().mortar});
    painter.DrawStroke(bed, closed);

    for (const Stretch& stretch : stretches) DrawStretch(painter, stretch.from, stretch.to, tint);
    for (const Stretch& stretch : stretches) {
        if (!stretch.isJoined) continue;
        // Takes off the nearest quarter turn: 100 degrees leaves 10, and 80 leaves -10. The
        // cornerstone thus follows a slanted wall without being laid on its side.
        const float tilt = stretch.beginsSquare ? std::remainder(AngleOf(stretch.Direction()), 90.f) : 0;
        Painter::Scope scope(painter);
        painter.SetTransform(painter.Transform() * Affine::FromPose(stretch.from, tilt, {1, 1}));
        painter.DrawSprite(stretch.beginsSquare ? cornerStone : bendStone,
                           Rect::Around({}, Vec2(2 * kCornerHalf)), tint);
    }
}

void Masonry::DrawStretch(Painter& painter, Vec2 from, Vec2 to, Color tint) const {
    const bool upright = std::abs(Normalized(to - from).y) > kUpright;
    // Whichever way the line runs, a stone's lit edge must face the sky.
    if (upright ? from.y > to.y : from.x > to.x) std::swap(from, to);
    const float length = Distance(from, to);
    // A stretch of 2 gets 4 laid stones (3.57 rounded) or 5 stacked ones, sized to fill it; the
    // shortest still gets one.
    const float count = std::max(std::round(length / (upright ? kStoneHeight : kStoneLength)), 1.f);

    Painter::Scope scope(painter);
    painter.SetTransform(painter.Transform() *
                         Affine::FromPose(from, AngleOf(to - from) - (upright ? 90 : 0), {1, 1}));
    float begin = 0;
    for (float joint = 1; joint <= count; ++joint) {
        const Vec2 place = Lerp(from, to, joint / count);
        // A joint shifts by at most 0.15 of a stone, so joints keep their order: with 4 stones
        // over 2 units the first falls between 0.425 and 0.575. The last does not shift, so that
        // the stones end where the line does.
        const float jitter = joint < count ? (Scatter(place, 2) - 0.5f) * kJointJitter : 0;
        const float end = (joint + jitter) / count * length;
        const float half = kHalf + kMortarRim;
        const Rect stone = upright ? Rect{{-half, begin - kMortarRim / 2}, {half, end + kMortarRim / 2}}
                                   : Rect{{begin - kMortarRim / 2, -half}, {end + kMortarRim / 2, half}};
        painter.DrawSprite(upright ? PickFor(uprightStones, place) : PickFor(stones, place), stone,
                           Toned(tint, place));
        begin = end;
    }
}

void Masonry::DrawMoss(Painter& painter, const List<Vec2>& line, bool closed) const {
    if (mosses.empty()) return;
    for (Stretch stretch : StretchesOf(line, closed)) {
        if (std::abs(stretch.Direction().y) > kSteepestMoss) continue;
        if (stretch.from.x > stretch.to.x) std::swap(stretch.from, stretch.to);
        const float length = Distance(stretch.from, stretch.to);
        // A stretch of 2 has spots at 0.49 and 1.19, and one shorter than 0.84 has none. Roughly
        // one spot in five then grows moss.
        for (float along = kMossSpacing * 0.7f; along < length - kMossSpacing / 2; along += kMossSpacing) {
            const Vec2 place = MoveTowards(stretch.from, stretch.to, along);
            if (Scatter(place, 3) > kMossChance) continue;
            Painter::Scope scope(painter);
            painter.SetTransform(painter.Transform() *
                                 Affine::FromPose(place, AngleOf(stretch.Direction()), {1, 1}));
            painter.DrawSprite(PickFor(mosses, place), Look().moss);
        }
    }
}

}  // namespace bw
