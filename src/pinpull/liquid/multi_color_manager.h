#pragma once

#include "engine/render/material.h"
#include "pinpull/liquid/metaball_particle.h"

/// The colours that all liquids of a scene share.
namespace bw::MultiColorManager {

inline constexpr int kSchemes = 6;

/// Gives every emitter that outline. It reaches the shader as the liquid camera's clear colour.
void SetFresnelColor(Color strokeColor);
/// Hands the material its tables of fill and outline, with `scheme` (from 1) set and all others plain.
void SetColorScheme(int scheme, Material& material, Color fill, Color stroke, float alphaCutoff,
                    float alphaStroke);
/// The same colours as a texture one pixel wide, for a shader that cannot index a table.
void SetColorSchemeURP(int scheme, Material& material, Color fill, Color stroke);
/// Every drop that is in the level.
List<Ref<MetaballParticleClass>> GetAllParticles();

}  // namespace bw::MultiColorManager
