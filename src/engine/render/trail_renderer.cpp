/*
 * Records where the object has been and draws that as tapering strokes. `LateUpdate` drops expired
 * points and adds new ones, and `Draw` works out width and colour from each point's age, starting
 * another stroke after each gap.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Schema<TrailRenderer>& s) {
    s.Inherit<Drawable>();
    s.Optional("time", &TrailRenderer::time).Min(0);
    s.Optional("width", &TrailRenderer::width).Min(0);
    s.Optional("endWidth", &TrailRenderer::endWidth).Min(0);
    s.Optional("endColor", &TrailRenderer::endColor);
    s.Optional("minDistance", &TrailRenderer::minDistance).Min(0);
    s.Optional("emitting", &TrailRenderer::emitting);
    s.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Now();
    // Runs even when not emitting, so that an abandoned trail still runs out.
    std::erase_if(points_, [&](const Point& point) { return now - point.born >= time; });
    // The first point after a gap skips the distance test, as it must carry the `afterGap` mark.
    if (emitting && time > 0 &&
        (points_.empty() || inGap_ || Distance(points_.back().position, Position()) > minDistance)) {
        points_.push_back({Position(), now, inGap_});
    }
    inGap_ = !emitting;
}

void TrailRenderer::Draw(Painter& painter) const {
    if (points_.size() < 2 || time <= 0) return;
    painter.SetTransform({});
    std::vector<StrokePoint> stroke;
    const auto finishStroke = [&] {
        if (stroke.size() > 1) painter.DrawStroke(stroke);
        stroke.clear();
    };
    for (const Point& point : points_) {
        // Ending the stroke before adding this point keeps a line from bridging the gap.
        if (point.afterGap) finishStroke();
        // With the default fields, a point 0.15 seconds old has age 0.5 and width 0.1.
        const float age = static_cast<float>(Time::Now() - point.born) / time;
        stroke.push_back(
            {point.position, Lerp(width, endWidth, age), Lerp(color, endColor.value_or(color), age)});
    }
    finishStroke();
}

}  // namespace bw
