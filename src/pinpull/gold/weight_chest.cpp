/*
 * Fills a chest with gold, showing the progress as a percentage and as a slow sinking. Start adds
 * up what the heaps of the level will yield, and from then on each Collect raises the count and
 * passes it to UpdatePercent, which sets the text and the target height. Update only eases the
 * chest towards that target. The coin that makes the count equal to the requirement finishes the
 * level, while Kill loses it and makes Collect deaf to later coins.
 */
#include "pinpull/gold/weight_chest.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/burn_away.h"
#include "pinpull/characters/torvik.h"
#include "pinpull/gold/gold_spawner.h"

namespace bw {
namespace {

constexpr int kCoinsThatGlow = 6;
constexpr float kDingGap = 0.08f;
constexpr float kDingVolume = 0.4f;
constexpr float kSinkShare = 0.1f;  ///< Of the remaining way, each frame.
constexpr float kSettled = 0.001f;
constexpr Color kBroken{0.6f, 0.6f, 0.6f, 1};

template <class Kind>
int AmountUnder(const Object& parent) {
    int amount = 0;
    for (const Ref<Kind>& heap : parent.GetComponentsInChildren<Kind>()) amount += heap->amount;
    return amount;
}

}  // namespace

BW_COMPONENT(WeightChest);

void WeightChest::Describe(Schema<WeightChest>& s) {
    s.Inherit<Character>();
    s.Optional("toPos", &WeightChest::toPos);
    s.Required("percentText", &WeightChest::percentText);
    s.Required("lightObj", &WeightChest::lightObj);
    s.Required("sr", &WeightChest::sr);
    s.Required("sr2", &WeightChest::sr2);
    s.Optional("hurtSFX", &WeightChest::hurtSFX);
    s.Optional("dingSFX", &WeightChest::dingSFX);
}

// The search starts from the parent, so heaps anywhere under it are counted, not just direct
// siblings.
int WeightChest::Require() const {
    const Object& level = *Owner().Parent();
    return AmountUnder<GoldSpot>(level) + AmountUnder<RawGoldSpawner>(level);
}

// The resting height must be stored before UpdatePercent, which measures the sinking from it.
void WeightChest::Start() {
    require_ = Require();
    defaultPos_ = Owner().LocalPosition().y;
    UpdatePercent();
}

void WeightChest::Update() {
    const Vec2 at = Owner().LocalPosition();
    // Each frame covers a tenth of what is left, so a gap of 1 shrinks to 0.9, then 0.81, and
    // drops below kSettled after about 66 frames.
    if (std::abs(at.y - height_) > kSettled)
        Owner().SetLocalPosition({at.x, Lerp(at.y, height_, kSinkShare)});
}

void WeightChest::Collect() {
    if (isDead) return;
    // Equality rather than a minimum, so the glow is switched on once, by the sixth coin.
    if (++count == kCoinsThatGlow) lightObj->SetActive(true);
    if (throttle_.TakeTurn(kDingGap)) SoundManager::Instance->PlaySFX(dingSFX, kDingVolume);
    UpdatePercent();
}

void WeightChest::UpdatePercent() {
    // A full chest sinks no further, whatever still falls into it.
    const float percent = std::min(static_cast<float>(count) / static_cast<float>(require_), 1.0f);
    // The cast cuts off the fraction: 2 coins of 3 show as 66%.
    percentText->text = fmt::format("{}%", static_cast<int>(percent * 100));
    height_ = Lerp(defaultPos_, toPos, percent);
    // Surplus coins push the count past the requirement, so the level is not finished a second
    // time.
    if (count != require_) return;
    CurrentMap()->Finish();
    if (const Ref<Torvik> hero = CurrentMap()->torvik.As<Torvik>()) hero->GoToChest(Owner().LocalPosition());
}

void WeightChest::Kill(Vec2 /*pos*/) {
    if (std::exchange(isDead, true)) return;
    SoundManager::Instance->PlaySFX(hurtSFX);
    BurnAway(*sr);
    sr->color = sr2->color = kBroken;
    CurrentMap()->Lose();
}

}  // namespace bw
