/*
 * Settles what contacts and blows do to a character. OnCollisionEnter and OnTriggerEnter match the
 * other object's tags against the table from Hazards, and a fatal match ends in Die, by way of
 * Die2 unless the hazard has a clip of its own. The Suffer methods return isDead, so the first one
 * that kills ends the chain. Attackers come in through Kill instead, which fells the victim only
 * after a delay. Heights are compared with Centre, not with the origin at the feet.
 */
#include "pinpull/characters/character.h"

#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/layers.h"
#include "pinpull/liquid/metaball_particle.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kCorpseMass = 10;
constexpr float kSawVolume = 0.8f;
constexpr float kThudImpulse = 9;
constexpr float kThudHeight = 0.1f;  ///< A contact higher than this above the middle is no landing.
constexpr float kReboundSpeed = 0.5f;
constexpr float kThudGap = 0.6f;

}  // namespace

void Character::Describe(Schema<Character>& s) {
    s.Optional("rb", &Character::rb);
    s.Optional("anim", &Character::anim);
    s.Optional("firePS", &Character::firePS);
    s.Optional("centreHeight", &Character::centreHeight);
    s.Method("Die2", &Character::Die2);
}

// Turns at once, but the death waits kBlowSeconds as a call by name. The string has to match the
// one registered in Describe, and CancelCalls on the victim within that time calls the death off.
void Character::Kill(Vec2 pos) {
    FaceTowards(pos);
    CallLater("Die2", kBlowSeconds);
}

void Character::CatchFire(float volume) {
    SoundManager::Instance->PlaySFX(SFX::smoke, volume);
    PlayEffect(kEffectSmoke);
    SetFire();
    Die2();
}

void Character::SetFire() {
    if (firePS) firePS->Play();
}

Vec2 Character::Centre() const {
    return Owner().ToWorld().Point({0, centreHeight});
}

Vec2 CentreOf(const Object& object) {
    const Ref<Character> character = object.GetComponent<Character>();
    return character ? character->Centre() : object.Position();
}

// The art faces left, so an unmirrored x scale of 1 gives -1 and a mirrored one of -1 gives 1.
float Character::Facing() const {
    return -Sign(Owner().LocalScale().x);
}

void Character::Face(float direction) {
    // Flips only the sign of x, so the size of the object is kept.
    if (Sign(direction) != Facing()) Owner().SetLocalScale(Owner().LocalScale() * Vec2{-1, 1});
}

void Character::PlayOnce(std::string_view clip, std::string_view then) {
    anim->SetAnimation(0, clip, false);
    if (!then.empty()) anim->AddAnimation(0, then, true);
}

void Character::PlayLooped(std::string_view clip) {
    // A clip that is already running is left alone, so asking for it every frame does not restart
    // it.
    if (anim->CurrentClip() != clip) anim->SetAnimation(0, clip, true);
}

void Character::PlayEffect(int type) const {
    EffectManager::Instance->Get(type)->Active(Centre());
}

void Character::DressForMode() {
    anim->SetSkin(IsHalloween() ? "halloween" : "normal");
}

void Character::BecomeCorpse() {
    rb->SetMass(kCorpseMass);
    Owner().SetLayer(Layers::kDead);
}

void Character::DismayHero() {
    if (const Ref<LevelActor> hero = CurrentMap()->torvik) hero->SadFace();
}

void Character::OnCollisionEnter(const Collision& collision) {
    if (isDead || SufferBladesAndClouds(collision) || SufferLava(collision)) return;
    if (SufferFallingObject(collision) || SufferFallingChest(collision)) return;
    if (collision.HasTag(Tags::kGround) && Hazards().thudsOnGround) CheckGround();
}

void Character::OnTriggerEnter(Collider& other) {
    if (isDead) return;
    if (other.HasTag(Tags::kSaw) && Hazards().isCutBySaws) CutDown();
    if (other.HasTag(Tags::kMagma) && Hazards().burnsInMagma) Burn();
}

void Character::CutDown() {
    SoundManager::Instance->PlaySFX(SFX::bodydropchest, kSawVolume);
    Die2();
}

// One contact is matched to at most one row. An empty poisonClip in the table makes the character
// immune to toxic clouds.
bool Character::SufferBladesAndClouds(const Collision& collision) {
    const HazardTable& hazards = Hazards();
    if (collision.HasTag(Tags::kSaw) && hazards.isCutBySaws) {
        hazards.thumpsOnSolidSaws ? CutDown() : Die2();
    } else if (collision.HasTag(Tags::kToxicCloud) && !hazards.poisonClip.empty()) {
        Die(hazards.poisonClip);
    } else if (collision.HasTag(Tags::kFrostCloud) && hazards.freezes) {
        SoundManager::Instance->PlaySFX(SFX::ice);
        Die("die_cold");
    }
    return isDead;
}

bool Character::SufferLava(const Collision& collision) {
    // Goes straight to CatchFire, so an override of the virtual Burn has no say here and the
    // volume comes from the table.
    if (IsLavaDrop(collision.Other())) CatchFire(Hazards().lavaVolume);
    return isDead;
}

bool Character::SufferFallingObject(const Collision& collision) {
    const bool isHeavy =
        collision.HasTag(Tags::kRock) || collision.HasTag(Tags::kWeight) || collision.HasTag(Tags::kSword);
    return isHeavy && SufferCrush(Hazards().underObject, collision);
}

bool Character::SufferFallingChest(const Collision& collision) {
    const bool isChest = collision.HasTag(Tags::kChest) || collision.HasTag(Tags::kBombChest);
    return isChest && SufferCrush(Hazards().underChest, collision);
}

// Without a row in the table such a load cannot crush this character. Otherwise the impulse must
// reach the limit and the first contact must lie above the middle: with Centre at height 2 and a
// margin of 0.5, a contact at 2.5 is harmless and one at 2.6 can kill.
bool Character::SufferCrush(const std::optional<Crush>& crush, const Collision& collision) {
    if (collision.points.empty()) return false;
    const float impulse =
        Hazards().weighsFirstContact ? collision.points.front().normalImpulse : collision.MaxImpulse();
    if (!crush || impulse < crush->impulse) return false;
    if (collision.points.front().point.y <= Centre().y + crush->margin) return false;
    SoundManager::Instance->PlaySFX(SFX::bodydropchest, crush->volume);
    Die2();
    return isDead;
}

void Character::CheckGround(const Collision& collision) {
    const bool isUnderfoot = collision.points.front().point.y < Centre().y + kThudHeight;
    if (isUnderfoot && collision.MaxImpulse() >= kThudImpulse) Thud();
}

// Judges by upward speed alone, so a body that settles without bouncing makes no sound.
void Character::CheckGround() {
    if (rb->Velocity().y > kReboundSpeed) Thud();
}

void Character::Thud() {
    // Both forms of CheckGround share this throttle, so a thud from either can hold back the
    // other's.
    if (throttle_.TakeTurn(kThudGap)) SoundManager::Instance->PlaySFX(SFX::drop);
}

}  // namespace bw
