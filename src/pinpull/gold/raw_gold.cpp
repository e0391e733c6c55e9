/*
 * Turns ore into coins and grinds both up. Ore that touches a coin hides itself and puts a nugget
 * or ingot from GoldSpawner in its place. GoldBreaker destroys whatever coin or ore enters it: a
 * coin's loss is reported to the map, while ore just crumbles.
 */
#include "pinpull/gold/raw_gold.h"

#include "engine/physics/collider.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"
#include "frame/effects/effect_manager.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/gold/gold.h"
#include "pinpull/gold/gold_spawner.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kSawSmokeChance = 0.3f;
constexpr float kDingChance = 0.24f;
constexpr float kDingVolume = 0.3f;

}  // namespace

BW_COMPONENT(RawGold);
BW_COMPONENT(GoldBreaker);

void RawGold::Describe(Schema<RawGold>& s) {
    s.Required("sr", &RawGold::sr);
    s.Required("sprite", &RawGold::sprite).MinCount(1);
    s.Optional("landing", &RawGold::landing);
    s.Optional("dingSFX", &RawGold::dingSFX);
}

// Each picture that it may pick as it is shown, so that whichever it picks is made ahead.
void RawGold::OnLoad() {
    for (const Sprite& picture : sprite) MakePicturesAhead(sr, picture);
}

void RawGold::OnEnable() {
    sr->sprite = CosmeticRandom().Pick(sprite);
}

void RawGold::Destroy() {
    CrumbleGold(Owner());
}

void RawGold::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kSaw)) return;
    // Sawn ore yields no coin, and about three in ten pieces leave smoke.
    Owner().SetActive(false);
    if (CosmeticRandom().Value() < kSawSmokeChance)
        EffectManager::Instance->Get(kEffectSmoke)->Active(Position());
}

void RawGold::OnCollisionEnter(const Collision& collision) {
    // It may touch several coins in one step, and is worth only one.
    if (!Owner().IsActive()) return;
    if (collision.HasTag(Tags::kCoin)) return BecomeCoin();
    landing.CheckGround(collision);
}

void RawGold::BecomeCoin() {
    // Has to come first: the test in OnCollisionEnter relies on it to turn away a second coin, and
    // the new coin would otherwise overlap the ore.
    Owner().SetActive(false);
    // The call is Range(2, 4), which lets both kNugget and kIngot come up.
    const Ref<Object> coin =
        GoldSpawner::Instance->Get(Random().Range(GoldSpawner::kNugget, GoldSpawner::kIngot + 1));
    coin->SetPosition(Position());
    coin->SetActive(true);
    EffectManager::Instance->Get(kEffectCoin)->Active(Position());
    if (CosmeticRandom().Value() < kDingChance) SoundManager::Instance->PlaySFX(dingSFX, kDingVolume);
}

void GoldBreaker::Describe(Schema<GoldBreaker>& s) {
    s.Optional("blade", &GoldBreaker::blade);
    s.Optional("rot", &GoldBreaker::rot);
}

void GoldBreaker::Update() {
    // The blade is optional, and rot is its turn for one frame, not for a second.
    if (blade) blade->Rotate(rot);
}

void GoldBreaker::OnTriggerEnter(Collider& other) {
    const Ref<Gold> coin = other.GetComponent<Gold>();
    const Ref<RawGold> ore = other.GetComponent<RawGold>();
    if (!coin && !ore) return;
    // Only the smoke depends on COIN_COUNT; the piece is destroyed either way.
    if (COIN_COUNT.Passes()) EffectManager::Instance->Get(kEffectSmoke)->Active(other.Position());
    coin ? coin->Destroy() : ore->Destroy();
}

}  // namespace bw
