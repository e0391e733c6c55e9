#include "pinpull/liquid/multi_color_manager.h"

#include "engine/render/camera.h"
#include "pinpull/liquid/runnel_spawner.h"

namespace bw {
namespace {

constexpr float kPlainCutOff = 0.3f;
constexpr float kPulsePerFrame = 0.01f;

/// Pulses the opacity of an emitter's fill colour.
class AlphaChannelPicker : public Component {
public:
    Ref<Runnel_Spawner> WSpawner;

    static void Describe(Schema<AlphaChannelPicker>& s) {
        s.Required("WSpawner", &AlphaChannelPicker::WSpawner);
    }

    void Update() override {
        float& alpha = WSpawner->FillColor.a;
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
    List<Color> colors(2 * kSchemes, fill);
    List<float> values(2 * kSchemes, kPlainCutOff);
    colors[2 * scheme - 1] = stroke;
    values[2 * scheme - 2] = alphaCutoff;
    values[2 * scheme - 1] = alphaStroke;
    material.SetColorArray("_colorArray", colors);
    material.SetFloatArray("_cutOffStrokeArray", values);
}

}  // namespace bw
