/*
 * Sets the colours of the liquids, either on the emitters and the liquid camera or as tables in a
 * material. Both scheme setters build their colours with `ColorTable`, so the array and the
 * texture have the same layout. A small component beside them pulses one emitter's fill opacity.
 */
#include "pinpull/liquid/multi_color_manager.h"

#include "engine/render/camera.h"
#include "pinpull/liquid/runnel_spawner.h"

namespace bw {
namespace {

constexpr float kPlainCutOff = 0.3f;
constexpr float kPulsePerFrame = 0.01f;

// Each scheme has a pair of entries, fill and then stroke: scheme 1 uses 0 and 1, scheme 6 uses 10
// and 11. `scheme` must lie within 1 to 6, or the index leaves the table.
List<Color> ColorTable(int scheme, Color fill, Color stroke) {
    List<Color> colors(2 * MultiColorManager::kSchemes, fill);
    colors[2 * scheme - 1] = stroke;
    return colors;
}

/// Pulses the opacity of an emitter's fill colour.
class AlphaChannelPicker : public Component {
public:
    Ref<Runnel_Spawner> WSpawner;

    static void Describe(Schema<AlphaChannelPicker>& s) {
        s.Required("WSpawner", &AlphaChannelPicker::WSpawner);
    }

    void Update() override {
        float& alpha = WSpawner->FillColor.a;
        // The step is per frame and not per second, so going from 0 to 1 takes about 100 frames at
        // any frame rate.
        alpha += wise_ * kPulsePerFrame;
        if (alpha >= 1) wise_ = -1;
        if (alpha <= 0) wise_ = 1;
    }

private:
    float wise_ = 1;
};

}  // namespace

BW_COMPONENT(AlphaChannelPicker);

void MultiColorManager::SetFresnelColor(Color strokeColor) {
    for (const auto& emitter : FindComponents<Runnel_Spawner>()) emitter->StrokeColor = strokeColor;
    if (const Ref<Object> camera = FindObject("1-EffectCamera"))
        camera->GetComponent<Camera>()->backgroundColor = strokeColor.WithAlpha(0);
}

void MultiColorManager::SetColorScheme(int scheme, Material& material, Color fill, Color stroke,
                                       float alphaCutoff, float alphaStroke) {
    List<float> values(2 * kSchemes, kPlainCutOff);
    // Scheme 3 fills entries 4 and 5, and the other ten keep 0.3.
    values[2 * scheme - 2] = alphaCutoff;
    values[2 * scheme - 1] = alphaStroke;
    material.SetColorArray("_colorArray", ColorTable(scheme, fill, stroke));
    material.SetFloatArray("_cutOffStrokeArray", values);
}

void MultiColorManager::SetColorSchemeURP(int scheme, Material& material, Color fill, Color stroke) {
    const List<Color> colors = ColorTable(scheme, fill, stroke);
    Picture table(1, colors.Count());
    for (int row = 0; row < colors.Count(); ++row) table.Set(0, row, colors[row]);
    // Smoothing would blend neighbouring rows, and so mix a scheme's fill with its stroke.
    material.SetTexture("_Texture2DColor", Texture(std::move(table), /*smooth=*/false));
}

List<Ref<MetaballParticleClass>> MultiColorManager::GetAllParticles() {
    return FindComponents<MetaballParticleClass>();
}

}  // namespace bw
