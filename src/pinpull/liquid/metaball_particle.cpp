/*
 * Runs one drop of liquid from its waking until it is taken back or turns to rock. `SetActive`
 * begins and ends a use and resets the drop's state. Contacts arrive in `OnCollisionEnter`, which
 * chooses by the other object's tag: water and lava harden each other, lava melts coins, and the
 * ground makes a splash sound. Hardening goes either to the emitter's `MakeRock` or, when the
 * emitter has `separatedRock` set, to a delayed `DoRock` on this drop alone.
 */
#include "pinpull/liquid/metaball_particle.h"

#include "engine/render/sprite_renderer.h"
#include "frame/effects/effect_manager.h"
#include "frame/menus/setting_panel.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/interfaces.h"
#include "pinpull/liquid/runnel_spawner.h"
#include "pinpull/pools/rock_spawner.h"
#include "pinpull/tags.h"
#include "pinpull/thinning.h"

namespace bw {
namespace {

constexpr float kEmberChance = 0.2f;
constexpr float kBubbleChance = 0.25f;
constexpr float kRockChance = 0.6f;
constexpr float kLoneRockDelay = 0.25f;
constexpr float kGlowAlpha = 0.5f;
constexpr float kGlowSwing = 0.1f;
constexpr float kShrinkRate = 0.8f;
constexpr float kLavaVolume = 0.6f;
constexpr float kWaterVolume = 0.45f;

// Counted over all drops together.
WorldLocal<Thinning<5>> WATER_COUNT;
WorldLocal<Thinning<4>> LAVA_COUNT, COIN_COUNT;

}  // namespace

BW_COMPONENT(MetaballParticleClass);

bool IsLavaDrop(const Object& object) {
    // The tag is tested before the component is looked up. An object without the tag or the
    // component gives false, the same answer as a water drop.
    const Ref<MetaballParticleClass> drop =
        object.HasTag(Tags::kLiquid) ? object.GetComponent<MetaballParticleClass>() : nullptr;
    return drop && drop->isMagma;
}

void MetaballParticleClass::Describe(Schema<MetaballParticleClass>& s) {
    using Self = MetaballParticleClass;
    s.Optional("isMagma", &Self::isMagma);
    s.Optional("lightSR", &Self::lightSR);
    s.Optional("emberTemplate", &Self::emberTemplate);
    s.Optional("bubbleTemplate", &Self::bubbleTemplate);
    s.Optional("endSize", &Self::endSize).Min(0);
    s.Method("DoRock", &Self::DoRock);
    s.Method("VelocityLimiter", &Self::VelocityLimiter);
    s.Method("ScaleItDown", &Self::ScaleItDown);
    s.Method("ScaleDownPerform", &Self::ScaleDownPerform);
}

void MetaballParticleClass::Start() {
    const float roll = CosmeticRandom().Value();
    if (isMagma && lightSR && emberTemplate && roll < kEmberChance)
        ornament_ = emberTemplate.Instantiate(&lightSR->Owner());
    if (!isMagma && bubbleTemplate && roll < kBubbleChance) ornament_ = bubbleTemplate.Instantiate(&Owner());
    SettingPanel::onChangedListener->Add(this, [this] { OnChanged(); });
    OnChanged();
}

void MetaballParticleClass::OnChanged() {
    if (lightSR) lightSR->Owner().SetActive(isMagma);
    if (ornament_) ornament_->SetActive(!SettingPanel::IsLowSettings());
}

void MetaballParticleClass::Update() {
    // A sine value of 1 gives an opacity of 0.6, and -1 gives 0.4. The value comes from the shared
    // manager, so the glows pulse in step.
    if (isMagma && lightSR)
        lightSR->color.a = kGlowAlpha + kGlowSwing * EffectManager::Instance->GetSinValue();
}

void MetaballParticleClass::SetActive(bool active) {
    isRock_ = false;
    active_ = active;
    // Hiding the object also brings `OnDisable`, which cancels pending calls, so a drop taken back
    // does not turn to rock later.
    Owner().SetActive(active);
    if (active) {
        wakeUpTime_ = Time::Now();
    } else {
        // Each call with false takes one off the emitter's count, but waking a drop adds nothing.
        // Whoever wakes drops has to keep the count, as `ColliderFiller::Refresh` does.
        if (SpawnerParent) --SpawnerParent->DropsUsed;
        // A drop put back comes out of its next use at rest, wherever that places it.
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetVelocity({});
    }
    delta_ = 0;
    scaleDownIsPerforming_ = false;
}

void MetaballParticleClass::OnCollisionEnter(const Collision& collision) {
    // The test for an emitter also guards the code below and `Harden`, which use `SpawnerParent`
    // without asking again.
    if (isRock_ || !SpawnerParent || SpawnerParent->isRock) return;
    Object& other = collision.Other();
    const bool alone = SpawnerParent->separatedRock;
    if (other.HasTag(Tags::kLiquid)) {
        if (IsLavaDrop(other) != isMagma) Harden(alone);
    } else if (other.HasTag(Tags::kRock)) {
        if (alone) Harden(alone);
    } else if (other.HasTag(Tags::kCoin)) {
        if (isMagma) Melt(other);
    } else if (other.HasTag(Tags::kGround)) {
        Splash();
    }
}

void MetaballParticleClass::Harden(bool alone) {
    SoundManager::Instance->StopLava();
    // Set at once, although a lone drop stays visible for another 0.25 seconds: further contacts
    // in that time must not harden it again.
    isRock_ = true;
    if (alone) {
        BecomeRock(kLoneRockDelay);
    } else {
        SpawnerParent->MakeRock();
    }
}

void MetaballParticleClass::Melt(Object& coin) {
    // Only the smoke is thinned out; the coin is destroyed at every such contact.
    if (COIN_COUNT->Passes()) EffectManager::Instance->Get(kEffectSmoke)->Active(Position());
    if (const Ref<IMeltable> gold = coin.GetComponent<IMeltable>()) gold->Destroy();
}

void MetaballParticleClass::Splash() {
    if (!(isMagma ? LAVA_COUNT->Passes() : WATER_COUNT->Passes())) return;
    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(isMagma ? sound.soundPrefab.GetLavaClip() : sound.soundPrefab.GetWaterClips(),
                  isMagma ? kLavaVolume : kWaterVolume);
}

void MetaballParticleClass::BecomeRock(float time) {
    // The call goes by the name that `Describe` registers, so the two strings have to stay the
    // same.
    if (Owner().IsActive()) CallLater("DoRock", time);
}

void MetaballParticleClass::DoRock() {
    // Hides the object directly, because this class's own `SetActive` would clear `active_` and
    // lower the emitter's count.
    Owner().SetActive(false);
    if (Random().Value() < kRockChance) RockSpawner::Instance->GenRock(Owner());
}

void MetaballParticleClass::VelocityLimiter() {
    Rigidbody& body = *GetComponent<Rigidbody>();
    body.SetVelocity({Clamp(body.Velocity().x, Velocity_Limiter_X.x, Velocity_Limiter_X.y),
                      Clamp(body.Velocity().y, Velocity_Limiter_Y.x, Velocity_Limiter_Y.y)});
}

void MetaballParticleClass::ScaleItDown() {
    scaleDownIsPerforming_ = true;
    ScaleDownPerform();
}

void MetaballParticleClass::ScaleDownPerform() {
    const float step = Clamp(delta_ / LifeTime * Time::Delta() * kShrinkRate, 0.f, 1.f);
    Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec2(endSize), step));
}

}  // namespace bw
