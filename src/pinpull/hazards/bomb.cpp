#include "engine/physics/physics.h"
#include "frame/effects/effect_manager.h"
#include "frame/sound/sound_manager.h"
#include "frame/sound/vibration.h"
#include "pinpull/characters/character.h"
#include "pinpull/sound_throttle.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kKnockSpeed = 2;
constexpr float kKnockPause = 1;
constexpr float kKnockVolume = 0.8f;
constexpr float kBlastVolume = 0.7f;
constexpr long kVibrationMilliseconds = 100;
constexpr float kFullTurn = 6.2831855f;
constexpr float kRayStep = 0.17453294f;  ///< Ten degrees.

/// The mouth of a gold chest, which stands for the chest in a blast.
bool IsChestDetector(const Object& object) {
    return object.name.find("RawGoldDetect") != std::string::npos;
}

/// Goes off on a hard knock, or when an event calls `Explode`. The blast reaches whatever is in plain sight.
class Bomb : public Component {
public:
    List<AudioClip> clips;
    List<AudioClip> crashWallSFXs;
    AudioClip impactSFX;
    float distance = 1;    ///< How far the blast reaches from the middle.
    float force = 10;      ///< The impulse that it gives loose things.
    float durable = 4.5f;  ///< The speed of impact that sets it off.

    static void Describe(Schema<Bomb>& s) {
        s.Optional("clips", &Bomb::clips);
        s.Optional("crashWallSFXs", &Bomb::crashWallSFXs);
        s.Optional("impactSFX", &Bomb::impactSFX);
        s.Optional("distance", &Bomb::distance).Min(0);
        s.Optional("force", &Bomb::force);
        s.Optional("durable", &Bomb::durable).Min(0);
        s.Method("Explode", &Bomb::Explode);
        s.Method("DelayExplode", &Bomb::DelayExplode);
    }

    void OnEnable() override { isLit_ = false; }

    void OnCollisionEnter(const Collision& collision) override {
        const float speed = Length(collision.relativeVelocity);
        if (collision.HasTag(Tags::kChestCheckPoint) || speed >= durable) {
            Explode();
        } else if (speed >= kKnockSpeed && knock_.TakeTurn(kKnockPause)) {
            SoundManager::Instance->PlaySFX(impactSFX, kKnockVolume);
        }
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Tags::kChestCheckPoint)) Explode();
    }

    void Explode() {
        if (std::exchange(isLit_, true)) return;
        if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
        // Without its collider it would sink into what it has hit, and every ray would start in there.
        if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) body->SetSimulated(false);
        CallLater("DelayExplode", Time::kRealDelta);
    }

private:
    void DelayExplode() {
        Owner().SetActive(false);
        Vibration::Vibrate(kVibrationMilliseconds);
        EffectManager::Instance->Get(kEffectBlast)->Active(Position());
        EffectManager::Instance->Get(kEffectBlastSmoke)->Active(Position());
        SoundManager::Instance->PlaySFX(clips, kBlastVolume);

        bool brokeWall = false, hitChest = false;
        List<Ref<Object>> walls;
        List<Ref<Collider>> pushed;
        // One ray after another: what several rays reach is struck by each of them.
        for (const Ref<Collider>& collider : Exposed()) {
            Object& object = collider->Owner();
            if (object.HasTag(Tags::kBrokenWall)) {
                brokeWall = true;
                EffectManager::Instance->Get(kEffectRubble)->Active(collider->Bounds().Centre());
                walls.push_back(object);
            } else if (object.HasTag(Tags::kCoin) || object.HasTag(Tags::kRawGold)) {
                object.SetActive(false);
            } else if (IsChestDetector(object)) {
                if (!std::exchange(hitChest, true))
                    object.GetComponentInParent<Character>()->Kill(Position());
            } else if (const Ref<Character> character = object.GetComponent<Character>()) {
                character->Kill(kExplosionMarker);
            } else if (!pushed.Contains(collider.Get())) {
                pushed.push_back(collider);
            }
        }
        for (const Ref<Object>& wall : walls) wall->SetActive(false);
        if (brokeWall) SoundManager::Instance->PlaySFX(crashWallSFXs);
        for (const Ref<Collider>& collider : pushed) {
            if (const Ref<Rigidbody> body = collider->Body())
                body->AddImpulse(Normalized(body->Position() - Position()) * force);
        }
    }

    /// The first thing that each ray meets on the usual layers, trigger areas included, ray by ray, clockwise
    /// from straight up. The step is added up in single precision, which leaves a last ray just short of a
    /// full turn.
    List<Ref<Collider>> Exposed() const {
        List<Ref<Collider>> exposed;
        for (float angle = 0; angle < kFullTurn; angle += kRayStep) {
            const Vec2 direction{std::sin(angle), std::cos(angle)};
            if (const RaycastHit hit = Physics::Raycast(Position(), direction, distance))
                exposed.push_back(hit.collider);
        }
        return exposed;
    }

    SoundThrottle knock_;
    bool isLit_ = false;
};

}  // namespace

BW_COMPONENT(Bomb);

}  // namespace bw
