#include "engine/render/geometry.h"
#include "engine/render/gpu/brush.h"
#include "engine/render/gpu/rasters.h"

namespace bw {
namespace {

/// Turns a line into a ladder of ribs, each with a pixel of fading at both ends, and fills in between them.
/// Unlike a quad for each stretch and a disc for each join, this covers no pixel twice at an ordinary bend,
/// so a translucent line is even.
class Ribbon {
public:
    explicit Ribbon(const Painter& painter) : brush_(painter, nullptr), pixel_(painter.PixelSize()) {}

    /// Half a disc that opens or closes a line running `forwards`.
    void Cap(const StrokePoint& point, Vec2 forwards, bool atStart) {
        const int steps = StepsFor(point, 90);
        for (int i = 0; i <= steps; ++i) {
            const float swing = atStart ? 90.f * (steps - i) / steps : -90.f * i / steps;
            Rib(point, Rotated(LeftOf(forwards), swing), Rotated(-LeftOf(forwards), -swing));
        }
    }

    /// `in` and `out` are the stretches before and after the point. `firstOnly` closes a loop.
    void Join(const StrokePoint& point, Vec2 in, Vec2 out, bool firstOnly = false) {
        const Vec2 before = LeftOf(Normalized(in)), after = LeftOf(Normalized(out));
        const Vec2 mitre = MitreOf(before, after);
        const float turn = SignedAngle(in, out);
        const int steps = StepsFor(point, std::abs(turn));
        if (steps == 1 && std::abs(turn) < kMaxMitredTurn) return Rib(point, mitre, -mitre);

        // The inner side rests where its two edges meet, or on the point if that lies beyond a stretch.
        const float reach = point.width / 2 * std::tan(Radians(std::min(std::abs(turn), 179.f)) / 2);
        const bool edgesMeet = std::abs(turn) < kMaxInnerTurn && reach <= std::min(Length(in), Length(out));
        if (!edgesMeet) Rib(point, before, -before);
        const Vec2 inner = edgesMeet ? mitre : Vec2();
        for (int i = 0; i <= (firstOnly ? 0 : steps); ++i) {
            const Vec2 normal = Rotated(before, turn * i / steps);
            turn > 0 ? Rib(point, inner, -normal) : Rib(point, normal, -inner);
        }
        if (!edgesMeet && !firstOnly) Rib(point, after, -after);
    }

private:
    static constexpr float kMaxMitredTurn = 30;
    static constexpr float kMaxInnerTurn = 150;

    /// Enough to keep an arc within a fifth of a pixel of the circle.
    int StepsFor(const StrokePoint& point, float degrees) const {
        const float radius = Clamp(point.width / 2 / pixel_, 1.f, 1000.f);
        return std::max(1, static_cast<int>(std::ceil(Radians(degrees) * std::sqrt(radius / 1.6f))));
    }

    void Rib(const StrokePoint& point, Vec2 left, Vec2 right) {
        // A line thinner than a pixel grows fainter instead.
        const float solid = std::max(point.width - pixel_, 0.f) / 2, soft = solid + pixel_;
        const Pixel ink = brush_.Ink(point.color.WithAlpha(point.color.a * Clamp01(point.width / pixel_)));
        const Vec2 at = point.position, uv = Atlas::WhiteUv();
        const std::array<Brush::Corner, 4> rib{{{at + left * soft, uv, {}},
                                                {at + left * solid, uv, ink},
                                                {at + right * solid, uv, ink},
                                                {at + right * soft, uv, {}}}};
        for (int i = 0; last_ && i < 3; ++i) brush_.Quad((*last_)[i], (*last_)[i + 1], rib[i + 1], rib[i]);
        last_ = rib;
    }

    Brush brush_;
    float pixel_;
    std::optional<std::array<Brush::Corner, 4>> last_;
};

}  // namespace

void Painter::DrawRect(const Rect& rect, Color color) {
    if (!Shows(rect, color)) return;
    Brush brush(*this, nullptr);
    brush.Quad(rect, {Atlas::WhiteUv(), Atlas::WhiteUv()}, brush.Ink(color));
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, Sprite tile, Vec2 tileSize) {
    const bool tiled = tile && tileSize.x > 0 && tileSize.y > 0;
    Brush brush(*this, tiled ? TileRaster(batch_.atlas, tile, tileSize / PixelSize()).texture : nullptr);
    for (const Vertex& vertex : vertices.first(vertices.size() / 3 * 3)) {
        brush.Add({vertex.position, tiled ? vertex.position / tileSize : Atlas::WhiteUv(),
                   brush.Ink(vertex.color)});
    }
}

void Painter::DrawStroke(std::span<const StrokePoint> points, bool closed) {
    // Points that all but coincide give no direction.
    const float near = std::max(PixelSize() / 4, 1e-4f);
    std::vector<StrokePoint> course;
    for (const StrokePoint& point : points) {
        if (course.empty() || Distance(course.back().position, point.position) > near)
            course.push_back(point);
    }
    if (course.empty()) return;
    if (closed && course.size() > 1 && Distance(course.back().position, course[0].position) <= near)
        course.pop_back();

    const size_t count = course.size();
    const auto stretchTo = [&](size_t i) {
        return count == 1 ? Vec2(1, 0)
                          : course[i % count].position - course[(i + count - 1) % count].position;
    };
    Ribbon ribbon(*this);
    if (closed && count > 2) {
        for (size_t i = 0; i <= count; ++i)
            ribbon.Join(course[i % count], stretchTo(i), stretchTo(i + 1), i == count);
        return;
    }
    ribbon.Cap(course.front(), Normalized(stretchTo(1)), true);
    for (size_t i = 1; i + 1 < count; ++i) ribbon.Join(course[i], stretchTo(i), stretchTo(i + 1));
    ribbon.Cap(course.back(), Normalized(stretchTo(count - 1)), false);
}

}  // namespace bw
