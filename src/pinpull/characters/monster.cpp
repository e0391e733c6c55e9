#include "pinpull/characters/monster.h"

#include "engine/animation/rig.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kChaseSpeed = 1;
constexpr float kSwingSoundDelay = 0.5f;
/// A victim within x to the side and more than y above or below is on another floor.
constexpr Vec2 kOtherFloor{0.2f, 1};

}  // namespace

BW_COMPONENT(Enemy);

void Monster::Describe(Schema<Monster>& s) {
    s.Inherit<Walker>();
    s.Optional("goblinDieSFXs", &Monster::goblinDieSFXs);
    s.Optional("goblinSlashSFX", &Monster::goblinSlashSFX);
}

// Dressed as it is loaded too, so that a level loaded out of sight is made ahead in the clothes that it will
// show; the mode is looked at again as it is shown.
void Monster::OnLoad() {
    Walker::OnLoad();
    DressForMode();
}

void Monster::OnCreate() {
    DressForMode();
    PlayLooped("idle");
}

bool Monster::IsPrey(const Object& object) {
    return object.HasTag(Tags::kTorvik) || object.HasTag(Tags::kPrincess) || object.HasTag(Tags::kSpider);
}

bool Monster::Spot(const SightSweep::Wanted& wanted) {
    const Ref<Object> seen = LookFor(wanted).object;
    if (!seen) return false;
    victim_ = seen->GetComponent<Character>();
    FaceTowards(victim_->Centre());
    return true;
}

Vec2 Monster::Chase() {
    const Vec2 way = victim_->Centre() - Centre();
    // Only a victim to its left sends it left; one level with it sends it right.
    const float heading = way.x < 0 ? -1.f : 1.f;
    Face(heading);
    Walk(heading * kChaseSpeed);
    PlayLooped("run");
    return {std::abs(way.x), std::abs(way.y)};
}

bool Monster::GiveUpIfOutOfReach(Vec2 gap) {
    if (gap.x >= kOtherFloor.x || gap.y <= kOtherFloor.y) return false;
    Halt();
    PlayLooped("idle");
    victim_ = nullptr;
    return true;
}

void Monster::Strike(std::string_view clip) {
    Halt();
    if (clip.empty()) {
        PlayLooped("idle");
    } else {
        PlayOnce(clip, "idle");
        SoundManager::Instance->PlaySFX(goblinSlashSFX, 1, kSwingSoundDelay);
    }
    std::exchange(victim_, nullptr)->Kill(*this);
}

void Monster::Die(std::string_view clip) {
    if (isDead) return;
    isDead = true;
    FallDead(clip, false);  // A monster falls with the way it had on; the ground brings it to rest.
    PlayEffect(kEffectMonsterDeath);
    SoundManager::Instance->PlaySFX(goblinDieSFXs);
    CurrentMap()->Check();
}

}  // namespace bw
