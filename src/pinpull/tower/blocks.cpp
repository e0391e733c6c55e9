/*
 * Runs the blocks of a tower and the landing place beneath them. Each block holds back behind its
 * active flag until a short sequence started in Start has set it. From then on its regular update
 * freezes or thaws the body by depth below the camera, and wood can be broken by a tap, by lava or
 * by the landing place. All these ways end in WoodBlock::Destroy, which works once.
 */
#include "pinpull/tower/blocks.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "frame/menus/setting_panel.h"
#include "frame/sound/sound_manager.h"
#include "frame/view/camera_shake.h"
#include "pinpull/burn_away.h"
#include "pinpull/liquid/metaball_particle.h"
#include "pinpull/tags.h"
#include "pinpull/tower/tower_mode.h"

namespace bw {
namespace {

constexpr float kSettleSeconds = 1;
/// Before a block, or a rock block, takes its place under the camera.
constexpr float kPlaceSeconds = 0.01f;
// How far below the camera a block freezes.
constexpr float kWoodDepth = 3;
constexpr float kRockDepth = 5;

/// Freezes or thaws the body by its depth below the camera, and tells whether it has just thawed.
bool FreezeBelow(Rigidbody& body, float depth) {
    // With the camera at height 10, wood freezes below 7 and rock below 5.
    const bool isDeep = body.Position().y < CameraShake::Instance->Position().y - depth;
    // The body's own kinematic state serves as the memory, so work is done only when the block
    // crosses the limit.
    if (isDeep == body.IsKinematic()) return false;
    body.SetKinematic(isDeep);
    if (isDeep) body.Stop();
    return !isDeep;
}

}  // namespace

BW_COMPONENT(WoodBlock);
BW_COMPONENT(RockBlock);
BW_COMPONENT(Plane);

void WoodBlock::Describe(Schema<WoodBlock>& s) {
    s.Required("rb", &WoodBlock::rb);
    s.Required("sr", &WoodBlock::sr);
    s.Optional("popSFXs", &WoodBlock::popSFXs);
    s.Optional("landing", &WoodBlock::landing);
}

void WoodBlock::Start() {
    StartSequence(DoSettle());
}

Sequence WoodBlock::DoSettle() {
    if (IsTowerLevel()) {
        // Held still from the start; once the block is active, FixedUpdate thaws it if it is near
        // enough to the camera.
        rb->SetKinematic(true);
        co_await Seconds(kPlaceSeconds);
    }
    co_await Seconds(kSettleSeconds);
    isActive_ = true;
}

void WoodBlock::FixedUpdate() {
    if (isActive_ && IsTowerLevel() && FreezeBelow(*rb, kWoodDepth)) LogError("YOOOOOOOOOOOOOOOOOOOOOOOO");
}

void WoodBlock::OnPointerPress(const Pointer&) {
    const Ref<TowerMode> tower = CurrentTower();
    if (SettingPanel::Instance && SettingPanel::Instance->IsOpen()) return;
    if (!isActive_ || !tower || !tower->CanDestroy()) return;
    Destroy();
    tower->OnDrag(nullptr);
}

void WoodBlock::OnCollisionEnter(const Collision& collision) {
    if (collision.HasTag(Tags::kGround) || collision.HasTag(Tags::kRock)) landing.Play(collision);
    if (IsLavaDrop(collision.Other())) Burn();
}

void WoodBlock::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::kMagma)) Burn();
}

void WoodBlock::Burn() {
    BurnAway(*sr);
    Destroy();
}

void WoodBlock::Destroy() {
    // Clearing the flag here lets sound and splinters happen once, even if a tap and the landing
    // place both reach the block. It also turns away calls before the block has settled.
    if (!std::exchange(isActive_, false)) return;
    SoundManager::Instance->PlaySFX(popSFXs);
    EffectManager::Instance->Get(kEffectSplinters)->Active(*sr);
    Owner().SetActive(false);
}

void RockBlock::Describe(Schema<RockBlock>& s) {
    s.Required("rb", &RockBlock::rb);
}

void RockBlock::Start() {
    rb->SetKinematic(true);
    StartSequence(DoPlace());
}

Sequence RockBlock::DoPlace() {
    co_await Seconds(kPlaceSeconds);
    isActive_ = true;
}

void RockBlock::Update() {
    if (isActive_) FreezeBelow(*rb, kRockDepth);
}

void Plane::Describe(Schema<Plane>& s) {
    s.Required("ani", &Plane::ani);
    s.Optional("openSFX", &Plane::openSFX);
}

void Plane::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so other things that enter do not use up the single opening.
    if (!other.HasTag(Tags::kChest) || std::exchange(isActive_, true)) return;
    ani->SetTrigger("Active");
    SoundManager::Instance->PlaySFX(openSFX);
    if (const Ref<TowerMode> tower = CurrentTower()) tower->DestroyAllBlock();
}

}  // namespace bw
