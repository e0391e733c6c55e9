#include "pinpull/characters/goblin_arrow.h"

#include "pinpull/hazards/arrow.h"
#include "pinpull/pools/rock_spawner.h"

namespace bw {
namespace {

constexpr float kDrawSeconds = 0.5f;
constexpr float kReloadSeconds = 1;
constexpr float kArrowImpulse = 10;
constexpr Vec2 kBow{0.3f, 0.05f};  ///< From the archer's middle, when it faces right.

}  // namespace

BW_COMPONENT(GoblinArrow);

GoblinArrow::GoblinArrow()
    : Monster({.from = kPi / 2, .to = kPi / 2, .first = kPi / 2, .reach = kEyeReach}, 0) {}

void GoblinArrow::Describe(Schema<GoblinArrow>& s) {
    s.Inherit<Monster>();
    s.Method("ResetArrow", &GoblinArrow::ResetArrow);
}

void GoblinArrow::Update() {
    if (isDead || victim_) return;
    Patrol({"idle_run", "idle", kPointReach, false, kPointPause});
    if (!Spot(IsPrey)) return;
    Log("FOUND TORVIK");
    Halt();
    PlayOnce("shoot", "idle");
    CallLater("ResetArrow", kReloadSeconds);
    StartSequence(DoDrawBow());
}

Sequence GoblinArrow::DoDrawBow() {
    // A bow once drawn looses its arrow, even from a hand that has just been struck.
    co_await Seconds(kDrawSeconds);
    const Vec2 aim{Facing(), 1};
    const Ref<Object> arrow = RockSpawner::Instance->Get(RockSpawner::kArrow);
    arrow->GetComponent<Arrow>()->Shoot(Centre() + kBow * aim, aim, {kArrowImpulse * aim.x, 0});
}

}  // namespace bw
