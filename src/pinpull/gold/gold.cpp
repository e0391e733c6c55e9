/*
 * Takes a pooled coin from its showing to the chest or to its loss. Whether it clinks and sparkles
 * is rolled once at creation, while its picture is picked anew at each showing. The chest's check
 * point counts it through the current GoldMap, and Destroy reports it to the map as lost.
 */
#include "pinpull/gold/gold.h"

#include "engine/physics/collider.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"
#include "frame/effects/effect_manager.h"
#include "frame/menus/setting_panel.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/gold/gold_map.h"
#include "pinpull/gold/weight_chest.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kClinkingShare = 0.5f;
constexpr float kSparklingShare = 0.1f;
constexpr float kGlintChance = 0.1f;
constexpr float kClinkSpeed = 3;
constexpr float kClinkVolume = 0.5f;
constexpr float kLossVolume = 0.1f;
constexpr int kChestCapacity = 86;

}  // namespace

BW_COMPONENT(Gold);

void Gold::Describe(Schema<Gold>& s) {
    s.Required("sr", &Gold::sr);
    s.Required("sprites", &Gold::sprites).MinCount(1);
    s.Required("hlwSprites", &Gold::hlwSprites).MinCount(1);
    s.Optional("defScale", &Gold::defScale);
    s.Optional("hlwScale", &Gold::hlwScale);
    s.Required("ps", &Gold::ps);
    s.Optional("clips", &Gold::clips);
}

void Gold::OnCreate() {
    canPlaySound_ = CosmeticRandom().Value() < kClinkingShare;
    sparkles_ = CosmeticRandom().Value() < kSparklingShare;
    // Coins already in sight follow a change of settings through this, without waiting for their
    // next showing.
    SettingPanel::onChangedListener->Add(this, [this] { OnChanged(); });
}

void Gold::OnChanged() {
    ps->SetActive(sparkles_ && !SettingPanel::IsLowSettings());
}

// Each picture that it may pick as it is shown, so that whichever it picks is made ahead.
void Gold::OnLoad() {
    sr->Owner().SetLocalScale(IsHalloween() ? hlwScale : defScale);
    for (const Sprite& sprite : IsHalloween() ? hlwSprites : sprites) MakePicturesAhead(sr, sprite);
}

void Gold::OnEnable() {
    // A coin that comes back from the pool would otherwise not be counted again.
    isCollected_ = isFull_ = false;
    sr->sprite = CosmeticRandom().Pick(IsHalloween() ? hlwSprites : sprites);
    sr->Owner().SetLocalScale(IsHalloween() ? hlwScale : defScale);
    OnChanged();
}

void Gold::OnCollisionEnter(const Collision& collision) {
    // Stands before the sound test, since coins that never clink must vanish too.
    if (isFull_ && collision.HasTag(Tags::kCoin)) return Owner().SetActive(false);
    if (!canPlaySound_ || Length(collision.relativeVelocity) <= kClinkSpeed) return;
    if (collision.HasTag(Tags::kGround) || collision.HasTag(Tags::kRock) || collision.HasTag(Tags::kTorvik)) {
        SoundManager::Instance->PlaySFX(clips, kClinkVolume);
    }
}

void Gold::OnTriggerEnter(Collider& other) {
    // The flag is set only at the check point, so other triggers leave the coin uncounted, and a
    // second entry ends here.
    if (!other.HasTag(Tags::kChestCheckPoint) || std::exchange(isCollected_, true)) return;
    const Ref<GoldMap> map = CurrentMap().As<GoldMap>();
    if (!map) return;
    map->chest->Collect();
    // Read after Collect: a count of 86 leaves the coin lying, 87 marks it to vanish at its next
    // touch of another coin.
    isFull_ = map->chest->count > kChestCapacity;
}

void Gold::Destroy() {
    // Several drops of lava may reach it in one step.
    if (!Owner().IsActive()) return;
    // Hides the coin, which is what lets the test above turn away a second call.
    CrumbleGold(Owner());
    SoundManager::Instance->PlaySFX(clips, kLossVolume);
    CurrentMap()->DestroyCoin();
}

void CrumbleGold(Object& piece) {
    piece.SetActive(false);
    if (CosmeticRandom().Value() < kGlintChance) {
        EffectManager::Instance->Get(kEffectCoin)->Active(piece.Position());
    }
}

}  // namespace bw
