#pragma once

// What the parts of a pin-pull level ask of each other without knowing each other's classes.

#include "engine/core/math.h"

namespace bw {

/// A move that the pointing hand can show: a pin, a rope, a door.
class IHintCheckPoint {
public:
    virtual ~IHintCheckPoint() = default;
    /// The player has made it.
    virtual bool IsPassed() const = 0;
    /// Where the hand points, in the world.
    virtual Vec2 GetPos() const = 0;
};

/// Something that a lever switches.
class IOnActivated {
public:
    virtual ~IOnActivated() = default;
    virtual void OnActive() = 0;
};

/// The hero, as the level maps direct him.
class IHero {
public:
    virtual ~IHero() = default;
    /// He cheers.
    virtual void Joy() = 0;
    /// He sets off along his waypoints.
    virtual void FollowPoint() = 0;
};

/// A coin, as lava sees it.
class IMeltable {
public:
    virtual ~IMeltable() = default;
    /// It is gone, and counts as lost.
    virtual void Destroy() = 0;
};

}  // namespace bw
