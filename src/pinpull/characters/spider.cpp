/*
 * Until it has a victim the spider patrols and looks about; a sighting fills victim_, and from the
 * next frame on it chases instead. The chase ends with the victim out of reach, which sends it
 * back to patrolling, or with a bite, which switches isActive off.
 */
#include "pinpull/characters/spider.h"

#include "engine/animation/rig.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/torvik.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kBiteReach = 0.6f;
constexpr float kBiteSoundDelay = 0.5f;

}  // namespace

BW_COMPONENT(Spider);
BW_COMPONENT(SpiderMove);

Spider::Spider() : Monster(HuntingFan(kPi / 2), 0) {}

void Spider::Kill(Vec2 pos) {
    Character::Kill(pos);  // NOLINT(bugprone-parent-virtual-call): it dies slowly, unlike the other monsters.
    // The flag is cleared as it is read, so it speeds up one blow only.
    if (std::exchange(instantKill, false)) Die2();
}

void Spider::Die(std::string_view clip) {
    Monster::Die(clip);
    anim->sortingOrder = kFallenOrder - 1;
}

void Spider::Update() {
    if (isDead || !isActive) return;
    if (!victim_) {
        Patrol({"run", "idle", kPointReach, false, kPointPause});
        Spot([](const Object& object) { return IsPrey(object) && !object.HasTag(Tags::kSpider); });
        return;
    }
    const Vec2 gap = Chase();
    // Both tests are needed: a victim 0.45 aside and 0.35 above is only 0.57 away, but too high to
    // bite.
    if (GiveUpIfOutOfReach(gap) || Length(gap) >= kBiteReach || gap.y >= kStrikeHeight) return;
    isActive = false;
    // Its bite sounds twice over, except on a hero who has the sword to answer it.
    const Ref<Torvik> hero = victim_.As<Torvik>();
    // This must come before Strike, which plays the other sound and empties victim_.
    if (!hero || !hero->isCarryingSword) SoundManager::Instance->PlaySFX(goblinSlashSFX, 1, kBiteSoundDelay);
    Strike("bite");
}

void SpiderMove::Describe(Schema<SpiderMove>& s) {
    s.Required("move", &SpiderMove::move);
    s.Optional("delay", &SpiderMove::delay).Min(0);
}

void SpiderMove::Update() {
    if (delay > 0) {
        delay -= Time::Delta();
    } else {
        Owner().SetLocalPosition(Owner().LocalPosition() + move * Time::Delta());
    }
}

}  // namespace bw
