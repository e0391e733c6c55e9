/*
 * Drives a dragon's fire and what the flames burn. One endless sequence waits, lights the flame,
 * lets it burn and puts it out, keeping animation, particles and sound in step. Separately, a
 * component on the particle system hears of each hit and calls Burn on swords and characters,
 * chosen by tag.
 */
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/character.h"
#include "pinpull/hazards/sword.h"
#include "pinpull/play_state.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

/// A fire that lasts this many seconds would drone, so it is silent.
constexpr float kSilentFrom = 10;
// Counted from the start of the fire, so that flameStart is heard before the loop joins it.
constexpr float kLoopDelay = 0.38f;

/// Rests and breathes fire by turns, for ever.
class Dragon : public Component {
public:
    float fireTime = 3;
    // The rest comes first in each round: with the defaults the fire starts after 1 second, goes
    // out after 4 and starts again after 5.
    float waitTime = 1;
    // What hitting something does to a flame; see ParticleSystem.
    float bounce = 0.5f;
    // These settings are copied to the particle systems once, in Start, so later changes to the
    // fields do not reach the flames.
    float dampen = 0;
    float lifetimeLoss = 0;
    std::string idleAni, startFireAni, fireAni, stopAni;
    AudioClip flameStart, flameLoop, flameOff;
    Ref<ParticleSystem> firePS;
    Ref<Rig> ani;
    Ref<AudioSource> audio;

    static void Describe(Schema<Dragon>& s) {
        s.Optional("fireTime", &Dragon::fireTime).Min(0);
        s.Optional("waitTime", &Dragon::waitTime).Min(0);
        s.Optional("bounce", &Dragon::bounce).Range(0, 1);
        s.Optional("dampen", &Dragon::dampen).Range(0, 1);
        s.Optional("lifetimeLoss", &Dragon::lifetimeLoss).Range(0, 1);
        s.Required("idleAni", &Dragon::idleAni);
        s.Required("startFireAni", &Dragon::startFireAni);
        s.Required("fireAni", &Dragon::fireAni);
        s.Required("stopAni", &Dragon::stopAni);
        s.Optional("flameStart", &Dragon::flameStart);
        s.Optional("flameLoop", &Dragon::flameLoop);
        s.Optional("flameOff", &Dragon::flameOff);
        s.Required("firePS", &Dragon::firePS);
        s.Required("ani", &Dragon::ani);
        s.Required("audio", &Dragon::audio);
        s.Method("PlayFlameLoop", &Dragon::PlayFlameLoop);
    }

    // Checks the four clip names at load, before the sequence has to play them.
    void OnLoad() override { ani->CheckClips({idleAni, startFireAni, fireAni, stopAni}); }

    void Start() override {
        for (const Ref<ParticleSystem>& flame : Owner().GetComponentsInChildren<ParticleSystem>()) {
            flame->bounce = bounce;
            flame->dampen = dampen;
            flame->lifetimeLoss = lifetimeLoss;
        }
        StartSequence(DoBreathe());
    }

private:
    Sequence DoBreathe() {
        while (true) {
            co_await Seconds(waitTime);
            Act(startFireAni, fireAni, flameStart);
            firePS->Play();
            // Called by name, which is why Describe registers PlayFlameLoop as a method.
            CallLater("PlayFlameLoop", kLoopDelay);

            co_await Seconds(fireTime);
            // The loop is stopped before Act plays flameOff through the same source.
            audio->Stop();
            firePS->Stop();
            Act(stopAni, idleAni, flameOff);
        }
    }

    // Plays `clip` once and queues `then` to loop after it, so the change of pose needs no timing
    // here.
    void Act(const std::string& clip, const std::string& then, const AudioClip& sound) {
        ani->SetAnimation(0, clip, false);
        ani->AddAnimation(0, then, true);
        if (IsAudible()) audio->PlayOneShot(sound);
    }

    void PlayFlameLoop() {
        if (!IsAudible()) return;
        audio->clip = flameLoop;
        audio->loop = true;
        audio->Play();
    }

    // Asked anew before each sound, so a change of the sound setting counts from the next one. A
    // fireTime of 3 is audible, one of 10 or more is silent.
    bool IsAudible() const { return fireTime < kSilentFrom && SoundManager::IsSFXEnabled(); }
};

/// Sits on the flame's particle system and burns what that hits.
class DragonFire : public Component {
public:
    // Many particles can hit the same thing, so Burn has to bear repeated calls; Sword::Burn does
    // so by returning early once the sword is ruined.
    void OnParticleHit(Object& other) override {
        if (other.HasTag(Tags::kSword)) other.GetComponent<Sword>()->Burn();
        for (auto tag : {Tags::kTorvik, Tags::kPrincess, Tags::kGoblin, Tags::kSpider, Tags::kChest}) {
            // The tag alone decides, so an object with one of these tags must also have a
            // Character. What fire does is left to its Burn, which for WeightChest is empty.
            if (other.HasTag(tag)) other.GetComponent<Character>()->Burn();
        }
    }
};

}  // namespace

BW_COMPONENT(Dragon);
BW_COMPONENT(DragonFire);

}  // namespace bw
