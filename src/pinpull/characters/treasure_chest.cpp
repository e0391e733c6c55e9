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
constexpr float kHurtVolume = 0.5f;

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
    Dress();
}

void TreasureChest::OnCreate() {
    Dress();
    PlayLooped(idle);
}

// As it is loaded, so that a level loaded out of sight is made ahead in the look that it will show, and again
// as it is shown, when the mode is sure.
void TreasureChest::Dress() {
    anim->SetSkin(IsHalloween() ? "chest halloween" : isBomb ? "chest3" : "chest1");
}

void TreasureChest::OnCollisionEnter(const Collision& collision) {
    if (!isDead && collision.HasTag(Tags::kGround)) {
        SoundManager::Instance->PlaySFX(SFX::drop, kDropVolume);
    }
    Character::OnCollisionEnter(collision);
}

void TreasureChest::OnTriggerEnter(Collider& other) {
    if (isDead || !other.HasTag(Tags::kMagma)) return;
    BurnAway(*sr);
    Destroy();
    // Even a fake: what sinks in the fire is lost with whatever the player thought was in it.
    CurrentMap()->Lose();
}

void TreasureChest::Destroy() {
    if (isDead) return;
    isDead = true;
    SoundManager::Instance->PlaySFX(hurtSFX, kHurtVolume);
    Owner().SetActive(false);
}

void TreasureChest::Die(std::string_view /*clip*/) {
    // A chest has no death of its own to play, and a second one changes nothing: the map takes one result.
    isDead = true;
    if (!isBomb) {
        CurrentMap()->Lose();
        DismayHero();
    }
    BecomeCorpse();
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
    // The turn is read from 0 up to 360, so a chest tipped a little clockwise rights itself the long way
    // round.
    Owner().SetLocalAngle(Owner().LocalAngle());
    while (Owner().LocalAngle() > kUprightDegrees) {
        Owner().SetLocalAngle(Owner().LocalAngle() * (1 - kRightingShare));
        co_await NextFrame();
    }
}

}  // namespace bw
