/*
 * Holds three traps set in the floor. The bear trap and the lever's spikes find a living character
 * through Victim and call Kill themselves, the first for a single victim and the second for
 * everyone who enters. The row of blades has no trigger code of its own and only moves its
 * children down and back up. The movements run as sequences that advance one step per frame.
 */
#include "engine/physics/collider.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/character.h"
#include "pinpull/characters/spider.h"
#include "pinpull/interfaces.h"

namespace bw {
namespace {

/// Empty unless the collider is a living character's.
Ref<Character> Victim(const Collider& collider) {
    const Ref<Character> character = collider.GetComponent<Character>();
    return character && !character->isDead ? character : nullptr;
}

/// Snaps shut on the first to step in, and is harmless from then on. Children 1 and 2 are the right and the
/// left jaw.
class BearTrap : public Component {
public:
    AudioClip clip;

    static void Describe(Schema<BearTrap>& s) { s.Optional("clip", &BearTrap::clip); }

    void OnLoad() override {
        // Child 0 is the base, so the jaws at 1 and 2 need at least three children.
        if (Owner().ChildCount() < 3) throw Fault("a bear trap needs a base and two jaws as its children");
    }

    void OnTriggerEnter(Collider& other) override {
        const Ref<Character> victim = Victim(other);
        // The victim is tested first, so a coin or a dead body does not use up the trap.
        if (victim && !std::exchange(isActivated_, true)) StartSequence(DoTrap(victim));
    }

private:
    static constexpr int kSnapFrames = 7;
    static constexpr float kDegreesPerFrame = 10;

    Sequence DoTrap(Ref<Character> victim) {
        SoundManager::Instance->PlaySFX(clip);
        // Seven steps of 10 degrees turn each jaw by 70 degrees, in opposite directions.
        for (int frame = 0; frame < kSnapFrames; ++frame) {
            Owner().Child(1)->Rotate(kDegreesPerFrame);
            Owner().Child(2)->Rotate(-kDegreesPerFrame);
            co_await NextFrame();
        }
        // Set before Kill, so that the spider's flag is already in place when Kill runs.
        if (const Ref<Spider> spider = victim.As<Spider>()) spider->instantKill = true;
        // The victim was chosen on entry, so it dies once the jaws have closed even if it has
        // moved on meanwhile.
        victim->Kill(victim->Centre());
    }

    bool isActivated_ = false;
};

/// Spikes that kill everyone who touches them, until a lever sinks them out of reach.
class SpikeTrap : public Component, public IOnActivated {
public:
    float height = 1;  ///< How far it sinks.
    List<AudioClip> clips;

    static void Describe(Schema<SpikeTrap>& s) {
        s.Optional("height", &SpikeTrap::height).Min(0);
        s.Optional("clips", &SpikeTrap::clips);
        s.Method("Shut", &SpikeTrap::Shut);
    }

    void OnTriggerEnter(Collider& other) override {
        if (const Ref<Character> victim = Victim(other)) victim->Kill(other.Position());
    }

    void OnActive() override { Shut(); }

    void Shut() {
        SoundManager::Instance->PlaySFX(clips);
        StartSequence(DoShut());
    }

private:
    static constexpr float kSinkPerFrame = 0.12f;

    Sequence DoShut() {
        // Fixed once, before the first step; measured inside the loop, the goal would sink along
        // with the spikes.
        const Vec2 sunk = Owner().LocalPosition() - Vec2(0, height);
        // An exact comparison can end the loop because MoveTowards does not overshoot and lands on
        // the goal. A height of 1 takes 9 frames at 0.12 each.
        while (Owner().LocalPosition() != sunk) {
            Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), sunk, kSinkPerFrame));
            co_await NextFrame();
        }
    }
};

/// Blades, its children, that an event sinks and raises. They kill by their tag.
class SpikeTrap2 : public Component {
public:
    static void Describe(Schema<SpikeTrap2>& s) {
        s.Method("Deactive", &SpikeTrap2::Deactive);
        s.Method("Clear", &SpikeTrap2::Clear);
    }

    void OnLoad() override {
        if (Owner().ChildCount() == 0) throw Fault("a row of spikes needs them as its children");
    }

    void Deactive() {
        // A call during the sinking is ignored, so the sound does not start over.
        if (!sinking_.IsRunning()) sinking_ = StartSequence(DoDeactive());
    }

    void Clear() {
        // A sequence still running would pull the blades down again after the reset.
        sinking_.Stop();
        for (const Ref<Object>& spike : Owner().Children()) spike->SetLocalPosition({});
    }

private:
    static constexpr Vec2 kSunk{0, -2};
    // Lerp only creeps closer to its goal, so the loop needs a margin to end. From 0 the distance
    // of 2 shrinks to 0.7 of itself each frame and falls within 0.02 after 13 frames.
    static constexpr float kArrived = 0.02f;
    static constexpr float kSharePerFrame = 0.3f;
    static constexpr float kVolume = 0.8f;

    Sequence DoDeactive() {
        SoundManager::Instance->PlaySFX(SFX::trap, kVolume);
        // The first blade stands for the whole row, since all of them move by the same share in
        // each frame.
        while (Owner().Child(0)->LocalPosition().y > kSunk.y + kArrived) {
            for (const Ref<Object>& spike : Owner().Children())
                spike->SetLocalPosition(Lerp(spike->LocalPosition(), kSunk, kSharePerFrame));
            co_await NextFrame();
        }
    }

    SequenceHandle sinking_;
};

}  // namespace

BW_COMPONENT(BearTrap);
BW_COMPONENT(SpikeTrap);
BW_COMPONENT(SpikeTrap2);

}  // namespace bw
