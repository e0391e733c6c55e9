/*
 * Paints a line whose width and colour blend from the first point to the last by distance
 * travelled, not by point count. The painter smooths and joins it.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(LineRenderer);

void LineRenderer::Describe(Schema<LineRenderer>& s) {
    s.Inherit<Drawable>();
    s.Optional("points", &LineRenderer::points);
    s.Optional("width", &LineRenderer::width).Min(0);
    s.Optional("endWidth", &LineRenderer::endWidth).Min(0);
    s.Optional("endColor", &LineRenderer::endColor);
    s.Optional("worldSpace", &LineRenderer::worldSpace);
    s.Optional("loop", &LineRenderer::loop);
}

void LineRenderer::Draw(Painter& painter) const {
    std::vector<float> along(points.size());
    for (int i = 1; i < points.Count(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);

    std::vector<StrokePoint> stroke;
    for (int i = 0; i < points.Count(); ++i) {
        // Distances of 0, 1 and 4 give 0, 0.25 and 1. Points that all coincide give 0 rather than
        // a division by zero. A loop's closing stretch is not counted.
        const float t = along.back() > 0 ? along[i] / along.back() : 0;
        stroke.push_back(
            {points[i], Lerp(width, endWidth.value_or(width), t), Lerp(color, endColor.value_or(color), t)});
    }
    if (worldSpace) painter.SetTransform({});
    painter.DrawStroke(stroke, loop);
}

}  // namespace bw
