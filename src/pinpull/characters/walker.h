#pragma once

#include "pinpull/characters/character.h"
#include "pinpull/characters/sight_sweep.h"

namespace bw {

/// A character with legs and eyes: it walks, patrols, hops when something holds it up, and looks about.
class Walker : public Character {
public:
    /// Units per second along a path.
    static constexpr float kStrollSpeed = 0.7f;

    List<Vec2> points;     ///< A path for its feet, in the level's space.
    LayerMask mask;        ///< What it sees, and so also what blocks its view.
    float eyeHeight = 0;   ///< Above its middle.
    bool isActive = true;  ///< Off while it is busy with something, or has given up.

    static void Describe(Schema<Walker>& s);
    /// One who stands left of the middle begins facing into the room, not at the wall.
    void OnLoad() override;

protected:
    /// How one kind of walker follows its `points`.
    struct Gait {
        std::string_view walkClip;
        std::string_view idleClip;
        float reach;  ///< A point nearer than this is reached.
        bool ignoresHeight;
        float pause;  ///< Seconds at each point.
    };
    enum class Stroll { Resting, Walking, Lapped };

    /// `stuckDistance`: covering less than this between two samples counts as being held up.
    Walker(SightSweep::Fan fan, float stuckDistance) : sight_(fan), stuckDistance_(stuckDistance) {}

    /// Sets the horizontal speed and leaves the vertical one to physics.
    void Walk(float speed);
    void Halt();
    /// The end of a walking enemy: it drops behind the living and plays its dying clip, stopped or at its
    /// pace.
    void FallDead(std::string_view clip, bool stops);

    /// One frame along `points`. `Lapped` is the arrival at the last one, after which it starts over.
    Stroll Patrol(const Gait& gait);
    /// Starts from the first point after a rest of that many seconds.
    void RestartPatrol(float rest);

    /// Call on every frame that the walker is awake, so that it can tell when it is stuck.
    void SamplePosition();
    /// Whether it has been held up and is ready for another hop.
    bool IsHopDue() const;
    /// Hops if that is due, and then waits `cooldown` seconds for the next. Tells whether it did.
    bool HopIfStuck(float impulse, float cooldown);

    SightSweep::Sighting LookFor(const SightSweep::Wanted& wanted);

    SightSweep sight_;
    float jumpTimer_ = 1;

private:
    float stuckDistance_;
    Vec2 lastPos_;
    float stride_ = 0;  ///< The way covered between the last two samples.
    float posTimer_ = 0;
    float idleTimer_ = 0;
    int count_ = 0;
};

}  // namespace bw
