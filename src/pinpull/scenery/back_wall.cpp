/*
 * Paints the wall behind a room from the masonry's outline, with optional battlements and a tower
 * beneath. Draw copies the outline, gives it a counter-clockwise order and hands it to the
 * helpers, which rely on that order to tell roofs from floors and inside from outside. Later
 * layers cover earlier ones, so the order of the calls matters.
 */
#include <algorithm>

#include "engine/core/polygon.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "pinpull/scenery/masonry.h"
#include "pinpull/scenery/wall_line.h"

namespace bw {
namespace {

/// Below the edge of the tallest window.
constexpr float kTowerFoot = -8;
constexpr Color kDeepShade{0.62f, 0.58f, 0.72f};
constexpr Color kShadow = Color::Hex(0x1c1233).WithAlpha(0.3f);
constexpr float kGloomWidth = 0.6f;
constexpr Vec2 kShadowOffset{0.03f, -0.11f};
constexpr Vec2 kMerlonSize{0.5f, 0.34f};
constexpr float kMerlonSpacing = 0.85f;

}  // namespace

BW_COMPONENT(BackWall);

void BackWall::Describe(Schema<BackWall>& s) {
    s.Inherit<Drawable>();
    s.Required("masonry", &BackWall::masonry);
    s.Optional("battlements", &BackWall::battlements);
    s.Optional("tower", &BackWall::tower);
}

void BackWall::Draw(Painter& painter) const {
    List<Vec2> ring = masonry->outline;
    if (ring.empty()) return;
    // A negative area means clockwise. Unreversed, such a ring would get its battlements on the
    // floor and its gloom outside the room.
    if (SignedArea(ring) < 0) std::ranges::reverse(ring);
    if (battlements) DrawBattlements(painter, ring);
    const Color back = masonry->Look().back;
    masonry->DrawBricks(painter, ring, back, back);
    DrawShadows(painter, ring);
    if (tower) DrawTower(painter, ring);  // Last, to cover the shadows that fall outside.
}

/// The room stands on a tower as wide as itself, which begins at its widest points.
void BackWall::DrawTower(Painter& painter, const List<Vec2>& ring) const {
    const auto lowerLeft = [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); };
    const auto lowerRight = [](Vec2 a, Vec2 b) { return std::pair(-a.x, a.y) < std::pair(-b.x, b.y); };
    // Among equally far points the lowest wins: a room with corners (0,0), (4,0), (4,5) and (0,5)
    // gives (0,0) and (4,0).
    const Vec2 left = *std::ranges::min_element(ring, lowerLeft),
               right = *std::ranges::min_element(ring, lowerRight);
    // At least one unit below the room: a lowest point of -3 gives -8, one of -9 gives -10.
    const float foot = std::min(kTowerFoot, BoundsOf(ring).min.y - 1);

    List<Vec2> facade{{right.x, foot}, {left.x, foot}};
    // Counter-clockwise from the left point, the ring runs along the room's underside to the right
    // one. The index wraps because that stretch may cross the end of the list. The loop ends on an
    // exact match, which holds since right is copied from the ring.
    for (int i = ring.IndexOf(left); facade.back() != right; ++i) facade.push_back(ring[i % ring.Count()]);
    const MasonryLook& look = masonry->Look();
    masonry->DrawBricks(painter, facade, look.facade, look.facade * kDeepShade);
    for (const Vec2& side : {left, right})
        masonry->DrawWall(painter, {{side.x, foot}, side}, false, look.stone);
}

void BackWall::DrawBattlements(Painter& painter, const List<Vec2>& ring) const {
    for (const Stretch& stretch : StretchesOf(ring, true)) {
        // Counter-clockwise, a roof runs from right to left.
        if (stretch.Direction().x > -0.99f) continue;
        // With this inset the outer edge of an end merlon lies half a wall thickness beyond the
        // corner.
        const float inset = (kMerlonSize.x - Masonry::kThickness) / 2;
        const Vec2 first = stretch.to + Vec2(inset, 0), last = stretch.from - Vec2(inset, 0);
        // Rounded so that the merlons spread evenly: a span of 4 gives 5 gaps of 0.8 and 6
        // merlons. At least one gap also keeps the division below from being by zero.
        const float gaps = std::max(std::round((last.x - first.x) / kMerlonSpacing), 1.f);
        for (float i = 0; i <= gaps; ++i) {
            const Vec2 centre = Lerp(first, last, i / gaps) + Vec2(0, Masonry::kThickness);
            painter.DrawSprite(masonry->stones[0], Rect::Around(centre, kMerlonSize), masonry->Look().stone);
        }
    }
}

void BackWall::DrawShadows(Painter& painter, const List<Vec2>& ring) const {
    const List<Stretch> sides = StretchesOf(ring, true);
    // The corner where side i begins, moved into the room along the mitre of its two sides and
    // fully transparent. Both indices wrap, so 0 and the count itself are valid.
    const auto inner = [&](int i) {
        const Stretch &before = sides[(i + sides.Count() - 1) % sides.Count()],
                      &after = sides[i % sides.Count()];
        return Vertex{
            after.from + MitreOf(LeftOf(before.Direction()), LeftOf(after.Direction())) * kGloomWidth,
            kShadow.WithAlpha(0)};
    };
    std::vector<Vertex> gloom;
    for (int i = 0; i < sides.Count(); ++i) {
        const Color deepest = kShadow.WithAlpha(2 * kShadow.a);
        const Vertex from{sides[i].from, deepest}, to{sides[i].to, deepest};
        // Two triangles for each side make a band that fades inwards. Neighbouring bands share
        // their inner corners, which leaves no gap or overlap at the mitre.
        gloom.insert(gloom.end(), {from, to, inner(i + 1), from, inner(i + 1), inner(i)});
    }
    painter.DrawTriangles(gloom);

    const auto castShadow = [&](const List<Vec2>& line, bool closed) {
        std::vector<StrokePoint> shadow;
        for (Vec2 point : line) shadow.push_back({point + kShadowOffset, Masonry::kThickness, kShadow});
        painter.DrawStroke(shadow, closed);
    };
    // Walls are open lines and blocks are closed outlines.
    for (const List<Vec2>& wall : masonry->walls) castShadow(DrawnIn(wall, Masonry::kThickness / 2), false);
    for (const List<Vec2>& block : masonry->blocks) castShadow(block, true);
}

}  // namespace bw
