#pragma once

#include "engine/render/material.h"

/// The colours that all liquids of a scene share.
namespace bw::MultiColorManager {

inline constexpr int kSchemes = 6;

/// Gives every emitter that outline. It reaches the shader as the liquid camera's clear colour.
void SetFresnelColor(Color strokeColor);
/// Hands the material its tables of fill and outline, with `scheme` (from 1) set and all others plain.
void SetColorScheme(int scheme, Material& material, Color fill, Color stroke, float alphaCutoff,
                    float alphaStroke);

}  // namespace bw::MultiColorManager
