#include "pinpull/characters/gold_goblin.h"

#include "engine/animation/rig.h"
#include "engine/physics/collision.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/flow/level_map.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kRunSpeed = 1.3f;
constexpr float kStuckDistance = 0.15f;
constexpr float kHopImpulse = 8;
constexpr float kHopGap = 1;
constexpr float kBombFuseSeconds = 0.4f;

bool IsChest(const Object& object) {
    return object.HasTag(Tags::kChest) || object.HasTag(Tags::kBombChest);
}

}  // namespace

BW_COMPONENT(GoldGoblin);

GoldGoblin::GoldGoblin() : TreasureSeeker(kStuckDistance) {}

// Dressed as it is loaded too, so that a level loaded out of sight is made ahead in the clothes that it will
// show; the mode is looked at again as it is shown.
void GoldGoblin::OnLoad() {
    TreasureSeeker::OnLoad();
    DressForMode();
}

void GoldGoblin::OnCreate() {
    DressForMode();
    PlayLooped("idle");
}

void GoldGoblin::Start() {
    const GameMode mode = CurrentMode();
    // It hunts treasure in the modes whose levels leave it lying about, tower rooms of those modes included.
    canFoundGold_ = mode == GameMode::Block || mode == GameMode::Halloween || mode == GameMode::Xmas;
}

void GoldGoblin::Update() {
    if (IsSated() || isDead || !isActive || GameController::Instance->isLevelDone) return;
    if (target_) {
        if (!HopIfStuck(kHopImpulse, kHopGap)) Walk(speed_);
    } else if (canFoundGold_) {
        const SightSweep::Sighting sighting =
            LookFor([](const Object& object) { return IsChest(object) || object.HasTag(Tags::kCoin); });
        if (sighting.object) {
            SetOffFor(sighting, kRunSpeed);
            PlayLooped("run");
        }
    }
    SamplePosition();
}

void GoldGoblin::OnCollisionEnter(const Collision& collision) {
    if (isDead || !isActive || SufferBladesAndClouds(collision) || IsSated()) return;
    if (SufferLava(collision) || SufferFallingObject(collision)) return;
    Object& other = collision.Other();
    if (other.HasTag(Tags::kCoin)) {
        Eat(other);
    } else if (other.HasTag(Tags::kGround)) {
        CheckGround();
    } else if (canFoundGold_ && IsChest(other)) {
        if (IsCrushedByChest(collision) || GameController::Instance->isLevelDone) return;
        OpenChest(*other.GetComponent<TreasureChest>());
    }
}

void GoldGoblin::Eat(Object& coin) {
    if (!TakeCoin(coin)) return;
    Halt();
    PlayOnce("eat", "eat_loop");
    CurrentMap()->Lose();
    CurrentMap()->zoomInCharacter = this;
}

void GoldGoblin::OpenChest(TreasureChest& chest) {
    isActive = false;
    hasPrize_ = !chest.isBomb;
    FaceTowards(chest.Centre());
    jumpTimer_ = kHopGap;
    Halt();
    if (chest.isOpened) return PlayLooped("idle");
    if (chest.isBomb) {
        // A fake goes off in its paws, even one that lies burnt.
        PlayOnce("open_chest");
        StartSequence(DoKillByFakeChest(chest, kBombFuseSeconds));
        if (!chest.isDead) chest.Ferrow();
        return;
    }
    PlayOnce("open_chest", "win");
    if (chest.isDead) return;
    chest.Ferrow();
    DismayHero();
    CurrentMap()->Lose();
}

void GoldGoblin::Kill(Vec2 pos) {
    pos.x == kExplosionMarker.x ? Die2() : Character::Kill(pos);
}

void GoldGoblin::Die(std::string_view clip) {
    if (isDead) return;
    isDead = true;
    FallDead(clip, true);
    PlayEffect(kEffectHeroDeath);
    CryOut(clip);
    CurrentMap()->Check();
}

}  // namespace bw
