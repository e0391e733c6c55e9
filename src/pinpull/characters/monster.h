#pragma once

#include "pinpull/characters/walker.h"

namespace bw {

/// An enemy that hunts the hero and the princess. Its death counts towards a level won by killing them all.
class Monster : public Walker {
public:
    List<AudioClip> goblinDieSFXs;
    AudioClip goblinSlashSFX;

    static void Describe(Schema<Monster>& s);

    using Character::Kill;
    /// Falls at once.
    void Kill(Vec2 /*pos*/) override { Die2(); }
    void Die(std::string_view clip) override;

    void OnLoad() override;
    void OnCreate() override;

protected:
    /// From a little above the horizon to a little below it.
    static constexpr SightSweep::Fan HuntingFan(float first) {
        return {.from = 2 * kPi / 5, .to = 5 * kPi / 8, .first = first, .reach = kEyeReach};
    }
    static constexpr float kEyeReach = 0.25f;
    static constexpr float kPointReach = 0.4f;
    /// The archer's and the spider's pause at each point of their patrol.
    static constexpr float kPointPause = 3;
    /// A blow lands only on a victim whose middle is within this of the attacker's height.
    static constexpr float kStrikeHeight = 0.3f;

    using Walker::Walker;

    static bool IsPrey(const Object& object);
    /// Starts the chase if it sees somebody wanted, and tells whether it did.
    bool Spot(const SightSweep::Wanted& wanted);
    /// One frame's run at the victim. Gives the distances that are left, without their signs.
    Vec2 Chase();
    /// Gives the chase up when the victim is straight above or below, and tells whether it did.
    bool GiveUpIfOutOfReach(Vec2 gap);
    /// Swings at the victim with that clip; none leaves the first move to the victim.
    void Strike(std::string_view clip);

    Ref<Character> victim_;
};

/// Marks an object as an enemy, for content's own use.
class Enemy : public Component {};

}  // namespace bw
