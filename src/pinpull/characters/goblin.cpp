/*
 * Runs a goblin with two states told apart by victim_: while that is empty, Prowl patrols and
 * looks for prey, and once it is set, Hunt closes in and strikes. remembered_ outlasts a chase and
 * keeps Prowl from picking the same target twice running. killCharacter_ links a blow to Die,
 * which can still call it off.
 */
#include "pinpull/characters/goblin.h"

#include "pinpull/characters/torvik.h"

namespace bw {
namespace {

constexpr float kClubReach = 0.55f;
constexpr float kGoblinPointReach = 0.2f;
constexpr float kStuckDistance = 0.1f;
constexpr float kChaseHopImpulse = 7;
constexpr float kPatrolHopImpulse = 3;
constexpr float kHopGap = 1;
constexpr float kFirstHopWait = 0.2f;
constexpr float kBreatherSeconds = 0.2f;  ///< Between one victim and the look for the next.

}  // namespace

BW_COMPONENT(Goblin);

void Goblin::Describe(Schema<Goblin>& s) {
    s.Inherit<Monster>();
    s.Optional("delayTime", &Goblin::delayTime).Min(0);
}

Goblin::Goblin() : Monster(HuntingFan(kPi / 3), kStuckDistance) {
    jumpTimer_ = kFirstHopWait;
}

void Goblin::Update() {
    if (isDead) return;
    victim_ ? Hunt() : Prowl();
    SamplePosition();
}

void Goblin::Prowl() {
    if (Patrol({"run", "idle", kGoblinPointReach, true, delayTime}) == Stroll::Walking) {
        HopIfStuck(kPatrolHopImpulse, kHopGap);
    }
    const bool hasSpotted = Spot([this](const Object& object) {
        const Ref<Character> seen = object.GetComponent<Character>();
        return IsPrey(object) && !seen->isDead && seen.Get() != remembered_.Get();
    });
    if (!hasSpotted) return;
    remembered_ = victim_;
    sight_.Rest(kBreatherSeconds);
}

void Goblin::Hunt() {
    HopIfStuck(kChaseHopImpulse, kHopGap);
    const Vec2 gap = Chase();
    if (GiveUpIfOutOfReach(gap)) {
        // Forgetting the target lets Prowl go for the same one again.
        remembered_ = nullptr;
        return;
    }
    // Both gaps must be small enough: at 0.6 across it keeps running, at 0.5 it strikes if the
    // height fits too.
    if (gap.x >= kClubReach || gap.y >= kStrikeHeight) return;
    killCharacter_ = victim_;
    const Ref<Torvik> hero = victim_.As<Torvik>();
    Strike(hero && hero->isCarryingSword ? "" : "sword");
}

void Goblin::Die(std::string_view clip) {
    // Everything the blow set going on the victim is called off, its fall above all.
    if (!isDead && killCharacter_) std::exchange(killCharacter_, nullptr)->CancelCalls();
    Monster::Die(clip);
}

}  // namespace bw
