/*
 * Runs a trap that patrols and looks ahead with one ray per frame until that ray meets prey. It
 * then disarms itself, which ends both the patrol and the looking, and after a short delay fires
 * three parallel arrows from the pool. Calling ResetArrow arms it again.
 */
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/hazards/arrow.h"
#include "pinpull/hazards/prey.h"
#include "pinpull/mechanisms/shuttle.h"
#include "pinpull/pools/rock_spawner.h"

namespace bw {
namespace {

constexpr float kSightRange = 10;
constexpr float kMuzzle = 0.3f;
constexpr float kArrowGap = 0.186f;

/// Looks along its object's right and looses one volley at the first living thing that it sees. Its first
/// child is the loaded arrows.
class ArrowTrap : public Shuttle {
public:
    // The layers that its sight can meet; whatever it meets first hides what is behind.
    LayerMask mask;
    float offset = 0.2f;  ///< Where its sight begins.
    AudioClip clip;
    float delayShoot = 0.2f;
    float force = 15;
    Ref<SpriteRenderer> beam;  ///< Stretched from `offset` to as far as it sees.

    static void Describe(Schema<ArrowTrap>& s) {
        s.Inherit<Shuttle>();
        s.Required("mask", &ArrowTrap::mask);
        s.Optional("offset", &ArrowTrap::offset);
        s.Optional("clip", &ArrowTrap::clip);
        s.Optional("delayShoot", &ArrowTrap::delayShoot).Min(0);
        s.Optional("force", &ArrowTrap::force);
        s.Optional("beam", &ArrowTrap::beam);
        s.Method("ResetArrow", &ArrowTrap::ResetArrow);
    }

    void Update() override {
        if (!isActive_) return;
        Patrol();
        const Vec2 aim = Owner().Right();
        // The ray starts `offset` ahead of the trap, and its range of 10 is counted from there.
        const RaycastHit hit = Physics::Raycast(Position() + aim * offset, aim, kSightRange,
                                                QueryFilter(mask).WithoutTriggers());
        // The beam ends at the hit, or at full range when nothing is met, and keeps its own
        // thickness.
        if (beam) beam->size = Vec2(hit ? hit.distance : kSightRange, beam->LocalBounds().Size().y);
        if (!hit || !IsPrey(hit.collider->Owner())) return;
        // Cleared before the sequence starts, so the frames of the delay cannot start another
        // volley.
        isActive_ = false;
        StartSequence(DoDrawBow());
    }

    void ResetArrow() { isActive_ = true; }

private:
    Sequence DoDrawBow() {
        co_await Seconds(delayShoot);
        Owner().Child(0)->SetActive(false);
        SoundManager::Instance->PlaySFX(clip);
        const Vec2 aim = Owner().Right();
        // For a trap that faces right, the arrows start 0.3 ahead of it, at heights 0, 0.186 and
        // -0.186.
        for (float side : {0.f, kArrowGap, -kArrowGap}) {
            RockSpawner::Instance->Get(RockSpawner::kArrow)
                ->GetComponent<Arrow>()
                ->ShootAngle(Position() + aim * kMuzzle + Owner().Up() * side, aim, aim * force);
        }
    }

    bool isActive_ = true;
};

}  // namespace

BW_COMPONENT(ArrowTrap);

}  // namespace bw
