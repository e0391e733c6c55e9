#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/gameplay.h"
#include "frame/links.h"
#include "pinpull/characters/hazard_table.h"
#include "pinpull/sound_throttle.h"

namespace bw {

class ParticleSystem;
class Rig;
class Rigidbody;

/// What a bomb passes to `Character::Kill` in place of its own position.
inline constexpr Vec2 kExplosionMarker{-99, 0};

/// Anyone in a pin-pull level who can be killed. Traps, hazards and enemies know only this class.
///
/// The object's origin is at the feet and its art faces left; the rules measure from `Centre`.
class Character : public LevelActor {
public:
    /// How long a blow takes to fell its victim, in seconds: the attacker's swing.
    static constexpr float kBlowSeconds = 0.6f;

    Ref<Rigidbody> rb;
    Ref<Rig> anim;
    Ref<ParticleSystem> firePS;  ///< Without it the character burns without flames.
    float centreHeight = 0.4f;   ///< Of the body's middle above the origin.

    static void Describe(Schema<Character>& s);

    /// Struck by something at that point of the world: turns to it and dies `kBlowSeconds` later. Even the
    /// dead turn; the late death then changes nothing.
    virtual void Kill(Vec2 pos);
    /// Attacked hand to hand. Only the hero can answer that.
    virtual void Kill(Character& other) { Kill(other.Centre()); }
    /// Dies at once, playing that clip, and reports it to the map. The dead ignore it.
    virtual void Die(std::string_view clip) = 0;
    virtual void Burn() { CatchFire(kSmokeVolume); }
    /// Dies in the ordinary way.
    void Die2() { Die(Hazards().deathClip); }

    Ref<Rigidbody> GetRB() const { return rb; }
    Vec2 Centre() const;
    void SetFire();

    /// 1 when facing right, -1 when facing left.
    float Facing() const;
    void FaceTowards(Vec2 point) { Face(point.x - Position().x); }

    /// Both apply the character's hazard table.
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// The sorting order of a dead enemy: behind the living.
    static constexpr int kFallenOrder = -4;

    virtual const HazardTable& Hazards() const = 0;

    // The rows of the table, for classes that put rules of their own between them. Each tells whether it
    // killed.
    bool SufferBladesAndClouds(const Collision& collision);
    bool SufferLava(const Collision& collision);
    bool SufferFallingObject(const Collision& collision);
    bool SufferFallingChest(const Collision& collision);

    void Face(float direction);
    /// Plays a clip once, then loops `then` if that is given.
    void PlayOnce(std::string_view clip, std::string_view then = {});
    void PlayLooped(std::string_view clip);
    void PlayEffect(int type) const;
    /// Puts on the Halloween skin in that mode and the ordinary one in any other.
    void DressForMode();
    /// Leaves the body lying where it is, out of everybody's way.
    void BecomeCorpse();
    /// Tells the hero, if there is one, that all is lost.
    static void DismayHero();

    /// The thud of a hard landing.
    void CheckGround(const Collision& collision);
    /// The thud of a body that rebounds from the ground.
    void CheckGround();

    SoundThrottle throttle_;

private:
    void CatchFire(float volume);
    void CutDown();
    bool SufferCrush(const std::optional<Crush>& crush, const Collision& collision);
    void Thud();
};

/// Where the rules take an object to be: a character's middle, or else its origin.
Vec2 CentreOf(const Object& object);

}  // namespace bw
