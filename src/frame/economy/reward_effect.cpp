/*
 * Releases icons one after another from a source object and flies each along a curve into a
 * target. `SetUp` starts one releasing sequence, which starts a flying sequence for each icon. The
 * icons are pooled: the list grows to the largest burst so far and is reused from the front. The
 * active flag covers the release only, so a new burst may begin while the last icons still fly,
 * and `Clear` then takes those away.
 */
#include "frame/economy/reward_effect.h"

#include "engine/ui/image.h"

namespace bw {
namespace {

constexpr float kQuickSeconds = 0.3f;
constexpr float kSlowSeconds = 0.9f;
constexpr float kScatter = 0.1f;
constexpr float kGrowPerFrame = 0.14f;
constexpr float kShrinkPerFrame = 0.5f;
constexpr float kHoverSeconds = 0.02f;
constexpr float kSlowestSpeed = 1.7f;
constexpr float kFastestSpeed = 2;

// The step is per frame, so growing from 0 to 1 by 0.14 takes eight frames. The exact comparison
// relies on `MoveTowards` stopping at the goal itself.
Sequence ScaleTo(Ref<Object> icon, float scale, float perFrame) {
    while (icon->LocalScale().x != scale) {
        icon->SetLocalScale(MoveTowards(icon->LocalScale().x, scale, perFrame));
        co_await NextFrame();
    }
}

}  // namespace

BW_COMPONENT(RewardEffect);

void RewardEffect::Describe(Schema<RewardEffect>& s) {
    s.Required("holderCoin", &RewardEffect::holderCoin);
    s.Required("prefabCoin", &RewardEffect::prefabCoin);
    s.Required("targets", &RewardEffect::targets).MinCount(1);
    s.Required("sprites", &RewardEffect::sprites).MinCount(1);
}

void RewardEffect::SetUp(int amount, Ref<Object> from, bool quick, int target, float delay, int sprite) {
    if (isActive_) return;
    // Has to come before the new sequence starts, since it stops all of them. It also frees every
    // icon for reuse from index 0.
    Clear();
    // Built before the flag is set, so if looking up the target or sprite fails, the effect is not
    // left locked.
    Sequence release = DoRelease(amount, from, quick ? kQuickSeconds : kSlowSeconds, targets[target], delay,
                                 sprites[sprite]);
    isActive_ = true;
    StartSequence(std::move(release));
}

void RewardEffect::Clear() {
    StopSequences();
    // A stopped release never reaches its own last line, so the flag is lowered here.
    isActive_ = false;
    for (const Ref<Image>& icon : icons_) icon->Owner().SetActive(false);
}

Sequence RewardEffect::DoRelease(int amount, Ref<Object> from, float seconds, Ref<Object> target, float delay,
                                 Sprite sprite) {
    co_await RealSeconds(delay);
    const Vec2 start = from->Position(), end = target->Position();
    Log("COIN: ({}, {}) ({}, {})", start.x, start.y, end.x, end.y);
    for (int i = 0; i < amount; ++i) {
        if (i == icons_.Count())
            icons_.push_back(Copy(prefabCoin->Owner(), holderCoin)->GetComponent<Image>());
        icons_[i]->sprite = sprite;
        // The source is read again for each icon, so a moving one is followed.
        const Vec2 origin = from->Position() + CosmeticRandom().InsideUnitCircle() * kScatter;
        StartSequence(DoFly(icons_[i]->Owner(), origin, target));
        // Spreads the release over the given time: ten quick icons leave 0.03 seconds apart. With
        // an amount of 0 the loop, and so the division, is never entered.
        co_await RealSeconds(seconds / static_cast<float>(amount));
    }
    isActive_ = false;
}

Sequence RewardEffect::DoFly(Ref<Object> icon, Vec2 origin, Ref<Object> target) {
    // Scaled to nothing before it is shown, or a reused icon could flash at its old place.
    icon->SetLocalScale(0);
    icon->SetActive(true);
    icon->SetPosition(origin);
    co_await ScaleTo(icon, 1, kGrowPerFrame);

    RandomStream& random = CosmeticRandom();
    // The bend of the curve, picked at random between the origin and the target, with the upper
    // limit one unit below the target's height.
    const Vec2 control{random.Range(origin.x, target->Position().x),
                       random.Range(origin.y, target->Position().y - 1)};
    co_await RealSeconds(kHoverSeconds);
    float speed = random.Range(kSlowestSpeed, kFastestSpeed);
    for (float t = 0; t < 1; t += Time::kRealDelta * speed, speed += Time::kRealDelta) {
        // A quadratic Bezier curve: at t = 0.5 it weighs the origin by 1/4, the bend by 1/2 and
        // the target by 1/4. The target is read each frame, so the icon follows it if it moves.
        icon->SetPosition(Lerp(Lerp(origin, control, t), Lerp(control, target->Position(), t), t));
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1, so the icon is put exactly on the target here.
    icon->SetPosition(target->Position());
    co_await ScaleTo(icon, 0, kShrinkPerFrame);
    icon->SetActive(false);
}

}  // namespace bw
