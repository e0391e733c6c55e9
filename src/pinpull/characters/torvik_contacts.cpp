/*
 * Sorts out what a touch does to him, with the deadly checks ahead of the prizes, so that a
 * collision which one of them claims wins nothing. A prize usually halts him, switches isActive
 * off and starts a clip, and where it ends the level the map is told through Finish. What must
 * wait for the clip, such as hiding the sword or burning the wall, runs on in a sequence.
 */
#include "engine/physics/collision.h"
#include "engine/render/sprite_renderer.h"
#include "frame/flow/game_controller.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/burn_away.h"
#include "pinpull/characters/torvik.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kChestCheerChance = 0.8f;
constexpr float kBombFuseSeconds = 1;
constexpr float kHopDelayAfterChest = 1;

/// A sword that strikes him harder than this, and higher above his middle, runs him through.
constexpr float kSwordImpulse = 2;
constexpr float kSwordMargin = 0.4f;
constexpr float kStabVolume = 0.5f;
constexpr float kPickUpSeconds = 0.09f;

constexpr float kWindUpSeconds = 0.1f;
constexpr float kCutSeconds = 0.25f;

constexpr float kCoinVolume = 0.4f;
constexpr float kCoinSoundGap = 0.08f;

}  // namespace

void Torvik::OnCollisionEnter(const Collision& collision) {
    // The order matters: blades and clouds are tested even when he is sated, lava and falling
    // things are not.
    if (isDead || SufferBladesAndClouds(collision) || IsSated()) return;
    if (SufferLava(collision) || SufferFallingObject(collision)) return;
    MeetGoal(collision);
    if (collision.HasTag(Tags::kSword) && !isFalling_ && !isCarryingSword) MeetSword(collision);
    CheckGround(collision);
}

void Torvik::MeetGoal(const Collision& collision) {
    Object& other = collision.Other();
    const bool isBomb = other.HasTag(Tags::kBombChest);
    if (other.HasTag(Tags::kCoin) && isActive) {
        // A bomb chest works on him even while isActive is off; an ordinary chest needs it on.
        // Whatever carries either tag must have a TreasureChest, since it is dereferenced below.
        MeetCoin(other);
    } else if (canFoundGold_ && (isBomb || (other.HasTag(Tags::kChest) && isActive))) {
        if (IsCrushedByChest(collision) || GameController::Instance->isLevelDone) return;
        TreasureChest& chest = *other.GetComponent<TreasureChest>();
        isBomb ? MeetBombChest(chest) : MeetChest(chest);
    } else if (other.HasTag(Tags::kPrincess) && isActive) {
        MeetPrincess(*other.GetComponent<Princess>());
    } else if (other.HasTag(Tags::kLavawall)) {
        isCarryingSword ? CutWall(other, "kill_sword") : Burn();
    }
}

void Torvik::MeetCoin(Object& coin) {
    SoundManager& sound = *SoundManager::Instance;
    // Only the sound is held back when coins come in a rush; TakeCoin still runs for each one.
    if (throttle_.TakeTurn(kCoinSoundGap)) sound.PlaySFX(sound.soundPrefab.GetCoinClip(), kCoinVolume);
    if (!TakeCoin(coin)) return;
    Halt();
    PlayOnce("takecoin", VictoryClip());
    CurrentMap()->Finish();
}

void Torvik::MeetChest(TreasureChest& chest) {
    hasPrize_ = true;
    FaceTowards(chest.Centre());
    // Somebody was here first: he grieves, and Finish is not called.
    if (chest.isOpened) return SadFace();
    OpenChest();
    if (chest.isDead) return;
    chest.Ferrow();
    CurrentMap()->Finish();
}

// Finish is not called here, unlike in MeetChest, because the sequence started below decides how
// this ends. A chest that was opened earlier has no fuse left to light, so he merely goes idle.
void Torvik::MeetBombChest(TreasureChest& chest) {
    FaceTowards(chest.Centre());
    isActive = false;
    jumpTimer_ = kHopDelayAfterChest;
    Cheer(kChestCheerChance);
    Stop("key", false);
    if (chest.isOpened) {
        PlayLooped(Armed("idle"));
        return;
    }
    // Even a fake that lies burnt goes off in his hands.
    StartSequence(DoKillByFakeChest(chest, kBombFuseSeconds));
    if (chest.isDead) return;
    hasPrize_ = true;
    chest.Ferrow();
}

void Torvik::MeetPrincess(Princess& princess) {
    hasPrize_ = true;
    FaceTowards(princess.Centre());
    OpenChest();
    princess.FaceTowards(Centre());
    princess.Ferrow();
    CurrentMap()->Finish();
}

// Shared by chest and princess. With isActive off, Update stops and later coins, ordinary chests
// and the princess are ignored.
void Torvik::OpenChest() {
    isActive = false;
    Cheer(kChestCheerChance);
    Halt();
    PlayOnce(Armed("key"), VictoryClip());
}

void Torvik::MeetSword(const Collision& collision) {
    // Both conditions must hold: an impulse of 3 at 0.5 above his middle kills him, but the same
    // impulse at his feet lets him pick the sword up.
    if (collision.MaxImpulse() > kSwordImpulse &&
        collision.points.front().point.y > Centre().y + kSwordMargin) {
        SoundManager::Instance->PlaySFX(slashSFX, kStabVolume);
        return Die2();
    }
    // Set at once, not after the pick-up, so that another touch of a sword meanwhile does not
    // start this again.
    isCarryingSword = true;
    isActive = false;
    target_ = nullptr;
    Halt();
    PlayOnce("getthesword2", "idle_sword2");
    Cheer(1);
    StartSequence(DeactiveSword(collision.Other()));
}

// Until this ends isActive is off, so the clip is not cut short by a new run.
Sequence Torvik::DeactiveSword(Ref<Object> sword) {
    co_await Seconds(kPickUpSeconds);
    sword->SetActive(false);
    isActive = true;
}

// Pursue calls this from a short way off and MeetGoal on contact, each with its own clip.
void Torvik::CutWall(Object& wall, std::string_view clip) {
    Halt();
    target_ = nullptr;
    isActive = false;
    PlayOnce(clip, "win_sword");
    StartSequence(DoDestroyWall(wall));
    CurrentMap()->Finish();
}

Sequence Torvik::DoDestroyWall(Ref<Object> wall) {
    co_await Seconds(kWindUpSeconds);
    SoundManager::Instance->PlaySFX(slashSFX);
    co_await Seconds(kCutSeconds);
    // A wall without a picture just vanishes. The burning must start before the wall is switched
    // off, 0.35 s after the swing began.
    if (const Ref<SpriteRenderer> picture = wall->GetComponentInChildren<SpriteRenderer>())
        BurnAway(*picture);
    wall->SetActive(false);
    SoundManager::Instance->PlaySFX(destroyDoorSFX);
}

}  // namespace bw
