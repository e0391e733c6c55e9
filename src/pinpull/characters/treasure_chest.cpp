#include "pinpull/characters/treasure_chest.h"

#include "engine/animation/rig.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/burn_away.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kDropVolume = 0.8f;
constexpr float kDropSpeed = 1;  ///< Slower than this it only settles, in silence.
constexpr float kHurtVolume = 0.5f;
constexpr Color kScorched = Color::Hex(0x8a7686);

constexpr float kTippedDegrees = 10;
constexpr float kUprightDegrees = 5;
constexpr float kRightingShare = 0.2f;  ///< Of the remaining turn, each frame.

}  // namespace

BW_COMPONENT(TreasureChest);

void TreasureChest::Describe(Schema<TreasureChest>& s) {
    s.Inherit<Princess>();
    s.Optional("idle", &TreasureChest::idle);
    s.Optional("open", &TreasureChest::open);
    s.Optional("openLight", &TreasureChest::openLight);
    s.Required("sr", &TreasureChest::sr);
    s.Optional("isBomb", &TreasureChest::isBomb);
}

void TreasureChest::OnLoad() {
    anim->CheckClips({idle, open, openLight});
}

void TreasureChest::OnCreate() {
    anim->SetSkin(IsHalloween() ? "chest halloween" : isBomb ? "chest3" : "chest1");
    PlayLooped(idle);
}

void TreasureChest::OnCollisionEnter(const Collision& collision) {
    if (!isDead && collision.HasTag(Tags::kGround) && Length(collision.relativeVelocity) > kDropSpeed) {
        SoundManager::Instance->PlaySFX(SFX::drop, kDropVolume);
    }
    Character::OnCollisionEnter(collision);
}

void TreasureChest::OnTriggerEnter(Collider& other) {
    if (isDead || !other.HasTag(Tags::kMagma)) return;
    BurnAway(*sr);
    Destroy();
    if (!isBomb) CurrentMap()->Lose();
}

void TreasureChest::Destroy() {
    if (isDead) return;
    isDead = true;
    SoundManager::Instance->PlaySFX(hurtSFX, kHurtVolume);
    Owner().SetActive(false);
}

void TreasureChest::Die(std::string_view /*clip*/) {
    if (isDead) return;
    isDead = true;
    anim->color = kScorched;
    anim->timeScale = 0;
    BecomeCorpse();
    if (isBomb) return;
    CurrentMap()->Lose();
    DismayHero();
}

Sequence TreasureChest::DoFerrow() {
    if (isOpened) co_return;
    isOpened = true;
    if (std::abs(DeltaAngle(Owner().Angle(), 0)) > kTippedDegrees) StartSequence(DoFlip());
    co_await Seconds(kUnlockSeconds);
    SoundManager::Instance->PlaySFX(joySFX);
    PlayOnce(open, openLight);
}

Sequence TreasureChest::DoFlip() {
    rb->SetFreezeRotation(true);
    while (std::abs(DeltaAngle(Owner().Angle(), 0)) > kUprightDegrees) {
        // About its middle: turning about its base would swing it into the floor.
        const Vec2 centre = Centre();
        Owner().SetAngle(Owner().Angle() + DeltaAngle(Owner().Angle(), 0) * kRightingShare);
        Owner().Translate(centre - Centre());
        co_await NextFrame();
    }
    rb->SetFreezeRotation(false);
}

}  // namespace bw
