#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bw::CanvasExtensions {

/// Where a camera, by default the main one, shows a point of the world: in interface units from the middle of
/// the canvas.
inline Vec2 WorldToCanvas(const Canvas& canvas, Vec2 worldPosition, Ref<Camera> camera = {}) {
    const Vec2 size = canvas.space == CanvasSpace::Screen ? Canvas::WindowSize() : canvas.size;
    return ((camera ? camera : Camera::Main())->WorldToViewport(worldPosition) - 0.5f) * size;
}

}  // namespace bw::CanvasExtensions
