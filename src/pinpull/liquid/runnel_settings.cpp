// The emitter's fields, its material's parameters and its fill check.

#include <algorithm>

#include "pinpull/liquid/multi_color_manager.h"
#include "pinpull/liquid/runnel_spawner.h"

namespace bw {
namespace {

// Distortion and its speed are multiplied by this on their way to the material, so their defaults
// of 0.5 arrive there as 5.
constexpr float kRefractionScale = 10;
constexpr float kFillCheckRestoreDelay = 0.2f;

}  // namespace

BW_COMPONENT(Runnel_Spawner);
BW_COMPONENT(Magma2D_Spawner);

void Runnel_Spawner::Describe(Schema<Runnel_Spawner>& s) {
    using Self = Runnel_Spawner;
    s.Optional("id", &Self::id).Min(0);
    s.Optional("isMagma", &Self::isMagma);
    s.Optional("separatedRock", &Self::separatedRock);
    // The lower bound matters to DoPour: with 0 and `Loop` it would take each frame for a finished
    // round and raise the end event every time.
    s.Optional("DropCount", &Self::DropCount).Range(1, kMostDrops);
    s.Optional("RunnelEmissionType", &Self::RunnelEmissionType);
    s.Optional("SimulateOnAwake", &Self::SimulateOnAwake);
    s.Optional("Loop", &Self::Loop);
    s.Optional("DelayBetweenParticles", &Self::DelayBetweenParticles).Min(0);
    s.Optional("initSpeed", &Self::initSpeed);
    s.Optional("Speed", &Self::Speed);
    s.Optional("DynamicChanges", &Self::DynamicChanges);
    s.Optional("size", &Self::size).Min(0.01f);
    s.Optional("ColliderSize", &Self::ColliderSize).Min(0.01f);
    s.Optional("PhysicMat", &Self::PhysicMat);
    s.Optional("LinearDrag", &Self::LinearDrag).Min(0);
    s.Optional("AngularDrag", &Self::AngularDrag).Min(0);
    s.Optional("GravityScale", &Self::GravityScale);
    s.Optional("FreezeRotation", &Self::FreezeRotation);
    s.Optional("SpeedLimiterX", &Self::SpeedLimiterX);
    s.Optional("SpeedLimiterY", &Self::SpeedLimiterY);
    s.Optional("LifeTime", &Self::LifeTime);
    s.Optional("RunnelType", &Self::RunnelType);
    s.Optional("WaterMaterial", &Self::WaterMaterial);
    s.Optional("FillColor", &Self::FillColor);
    s.Optional("StrokeColor", &Self::StrokeColor);
    s.Optional("ColorScheme", &Self::ColorScheme).Range(1, MultiColorManager::kSchemes);
    s.Optional("AlphaCutOff", &Self::AlphaCutOff).Range(0, 1);
    s.Optional("AlphaStroke", &Self::AlphaStroke).Range(0, 1);
    s.Optional("Intensity", &Self::Intensity);
    s.Optional("Distortion", &Self::Distortion);
    s.Optional("DistortionSpeed", &Self::DistortionSpeed);
    s.Optional("ShapeFillCollider2D", &Self::ShapeFillCollider2D);
    s.Optional("ShapeFillAccuracy", &Self::ShapeFillAccuracy).Range(0, 1);
    s.Optional("DropObject", &Self::DropObject);
    s.Optional("OnValidateShapeFill", &Self::OnValidateShapeFill);
    s.Optional("OnSpawnerAboutStart", &Self::OnSpawnerAboutStart);
    s.Optional("OnSpawnerAboutEnd", &Self::OnSpawnerAboutEnd);
    s.Optional("OnSpawnerEmitingParticle", &Self::OnSpawnerEmitingParticle);
    s.Optional("OnDropCollision", &Self::OnDropCollision);
    // The cast picks the overload without arguments, as the bare name stands for three functions.
    s.Method("Spawn", static_cast<void (Self::*)()>(&Self::Spawn));
    s.Method("SpawnAll", &Self::SpawnAll);
    s.Method("InvokeOnDropCollision", &Self::InvokeOnDropCollision);
    s.Method("StopSpawning", &Self::StopSpawning);
    s.Method("Restore", &Self::Restore);
    s.Method("MakeRock", &Self::MakeRock);
    s.Method("StartCheckingFillShape", &Self::StartCheckingFillShape);
    s.Method("RestoreCheckingFillShape", &Self::RestoreCheckingFillShape);
}

// Sends the current fields to the setter of the chosen style. Place calls it under
// `DynamicChanges`, and UpdateQuietParticleProperties calls it once a frame, so a field changed
// during play still reaches the material. None leaves the material as the last setter left it.
void Runnel_Spawner::ApplyStyle() {
    switch (RunnelType) {
        case RunnelStyle::Regular: return SetRegularWaterparams(AlphaCutOff, AlphaStroke);
        case RunnelStyle::Toon: return SetToonWaterparams(FillColor, StrokeColor, AlphaCutOff, AlphaStroke);
        case RunnelStyle::Refracting: return SetRefractingWaterparams(Intensity, Distortion, DistortionSpeed);
        case RunnelStyle::None: return;
    }
}

// Writes both switches each time, so the one of the previous style is cleared; Regular is the
// state with both at 0. The setters return on false, before they touch a material that is not
// there.
bool Runnel_Spawner::SelectStyle(RunnelStyle style) {
    if (!WaterMaterial) return false;
    WaterMaterial.SetFloat("_IsToon", style == RunnelStyle::Toon ? 1 : 0);
    WaterMaterial.SetFloat("_IsRefracting", style == RunnelStyle::Refracting ? 1 : 0);
    return true;
}

void Runnel_Spawner::SetRegularWaterparams(float alphaCutoff, float multiplier) {
    if (!SelectStyle(RunnelStyle::Regular)) return;
    WaterMaterial.SetFloat("_constant", multiplier);
    WaterMaterial.SetFloat("_botmcut", alphaCutoff);
    ApplyStroke();
}

void Runnel_Spawner::SetToonWaterparams(Color fill, Color stroke, float alphaCutoff, float alphaStroke) {
    if (!SelectStyle(RunnelStyle::Toon)) return;
    WaterMaterial.SetColor("_Color", fill);
    WaterMaterial.SetColor("_StrokeColor", stroke);
    WaterMaterial.SetFloat("_Cutoff", alphaCutoff);
    WaterMaterial.SetFloat("__Cutoff", alphaCutoff);
    WaterMaterial.SetFloat("_Stroke", alphaStroke);
    // The scheme number comes from the field, while the colours and cutoffs are the arguments of
    // this call.
    MultiColorManager::SetColorScheme(ColorScheme, WaterMaterial, fill, stroke, alphaCutoff, alphaStroke);
}

void Runnel_Spawner::SetRefractingWaterparams(float intensity, float mag, float speed) {
    if (!SelectStyle(RunnelStyle::Refracting)) return;
    WaterMaterial.SetFloat("_AmountOfTintColor", intensity);
    WaterMaterial.SetFloat("_Mag", mag * kRefractionScale);
    WaterMaterial.SetFloat("_Speed", speed * kRefractionScale);
    ApplyStroke();
}

// The exchange stores the new colour and hands back the old one, so the manager is called only on
// a change, although ApplyStyle may come here every frame. The remembered colour starts as the
// default stroke, so an emitter that keeps the default makes no call.
void Runnel_Spawner::ApplyStroke() {
    if (std::exchange(lastStrokeColor_, StrokeColor) != StrokeColor)
        MultiColorManager::SetFresnelColor(StrokeColor);
}

// Does nothing while a check runs or after one has succeeded, so it may be called repeatedly. The
// shape and the accuracy are handed over by value: changing the fields later does not affect a
// running check.
void Runnel_Spawner::StartCheckingFillShape() {
    if (!fillCheck_.IsRunning() && !isFillComplete_)
        fillCheck_ = StartSequence(CheckOnFill(ShapeFillCollider2D, ShapeFillAccuracy));
}

Sequence Runnel_Spawner::CheckOnFill(Ref<Collider> shape, float accuracy) {
    for (;;) {
        co_await NextPhysicsStep();
        // Without drops there is no drops_[0] to read a layer from, so the check waits for the
        // next step.
        if (drops_.empty()) continue;
        // Only drops count: the vessel that holds them overlaps the shape as well.
        const Object& sample = DropObject ? *DropObject : drops_[0]->Owner();
        // Whatever lies on that layer within the shape is counted, no matter which emitter it came
        // from.
        const int inside = Physics::OverlapCollider(*shape, LayerMask::Only(sample.Layer())).Count();
        // A pouring emitter is measured against its full DropCount, even while some drops are
        // still hidden; a filler against the drops it has used.
        const int total = RunnelEmissionType == EmissionType::FillerCollider ? DropsUsed : DropCount;
        // With a DropCount of 100 and an accuracy of 0.5, 50 drops inside are enough; with an
        // accuracy of 1 it takes 100.
        if (static_cast<float>(inside) >= accuracy * static_cast<float>(total)) break;
    }
    // Raised before the event, so a listener that asks for a check again does not start one.
    isFillComplete_ = true;
    Log("Fill Event sucessful Complete!");
    InvokeOnShapeFill(Owner(), {});
}

void Runnel_Spawner::RestoreCheckingFillShape() {
    StartSequence(DoRestoreChecking());
}

// The handle is read after the wait, so a check that was started during the delay is stopped too.
// Nothing restarts by itself: StartCheckingFillShape has to be called again, and it needs the
// lowered flag.
Sequence Runnel_Spawner::DoRestoreChecking() {
    co_await Seconds(kFillCheckRestoreDelay);
    fillCheck_.Stop();
    isFillComplete_ = false;
}

}  // namespace bw
