/*
 * Shares out the hunt for treasure among derived walkers: steering for a sighted object, counting
 * coins, cheering, crying out and dying by a bomb chest. IsSated reads hasPrize_ and totalCoin,
 * and once it holds, trigger contacts no longer reach Character. SetOffFor only works out target_,
 * speed_ and the facing, and leaves the walking itself to the caller.
 */
#include "pinpull/characters/treasure_seeker.h"

#include "frame/effects/effect_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/tower/tower_mode.h"

namespace bw {
namespace {

/// From straight ahead down to the floor in front of the feet.
constexpr SightSweep::Fan kFan{.from = kPi / 2, .to = 3 * kPi / 4, .first = kPi / 2, .reach = 0.2f};
constexpr float kCoinCheerChance = 0.9f;
constexpr float kCryVolume = 0.5f;
constexpr float kBlastVolume = 0.7f;

}  // namespace

TreasureSeeker::TreasureSeeker(float stuckDistance) : Walker(kFan, stuckDistance) {}

void TreasureSeeker::Describe(Schema<TreasureSeeker>& s) {
    s.Inherit<Walker>();
    s.Optional("dieSFXs", &TreasureSeeker::dieSFXs);
    s.Optional("winSFXs", &TreasureSeeker::winSFXs);
    s.Optional("poisonSFX", &TreasureSeeker::poisonSFX);
    s.Optional("fakeChestSFX", &TreasureSeeker::fakeChestSFX);
}

void TreasureSeeker::OnTriggerEnter(Collider& other) {
    if (!IsSated()) Character::OnTriggerEnter(other);
}

bool TreasureSeeker::TakeCoin(Object& coin) {
    // Another taker, or the lava, may have had it earlier in the same step.
    if (!coin.IsActive()) return false;
    coin.SetActive(false);
    // The sixteenth coin returns true, and so does each later one until isLevelDone is set. After
    // that a coin is still taken and counted, but decides nothing.
    if (++totalCoin < kWinningCoins || GameController::Instance->isLevelDone) return false;
    Cheer(kCoinCheerChance);
    return true;
}

void TreasureSeeker::SetOffFor(const SightSweep::Sighting& sighting, float speed) {
    target_ = sighting.object;
    // Only the horizontal part of the unit vector counts: a target 3 to the right and 4 below
    // gives 0.6 of the speed, and one to the left a negative value.
    speed_ = speed * Normalized(CentreOf(*target_) - sighting.origin).x;
    Face(speed_);
}

bool TreasureSeeker::IsCrushedByChest(const Collision& collision) {
    // At a tower SufferFallingChest is not even called, so none of its effects occur.
    return !IsTowerLevel() && SufferFallingChest(collision);
}

void TreasureSeeker::Cheer(float chance) {
    if (CosmeticRandom().Value() < chance) SoundManager::Instance->PlaySFX(winSFXs);
}

void TreasureSeeker::CryOut(std::string_view deathClip) {
    const bool isOrdinary = deathClip == Hazards().deathClip;
    SoundManager::Instance->PlaySFX(isOrdinary ? RandomClip(dieSFXs) : poisonSFX, kCryVolume);
}

Sequence TreasureSeeker::DoKillByFakeChest(Ref<TreasureChest> chest, float fuse) {
    co_await Seconds(fuse);
    chest->Owner().SetActive(false);
    Die2();
    for (const int effect : {kEffectBlast, kEffectBlastSmoke}) {
        EffectManager::Instance->Get(effect)->Active(chest->Centre());
    }
    SoundManager::Instance->PlaySFX(fakeChestSFX, kBlastVolume);
}

}  // namespace bw
