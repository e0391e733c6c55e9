#pragma once

#include "engine/gameplay.h"

// Things that move by themselves.

namespace bw {

class N12;

/// Drifts sideways during play.
class NV_MoveOnUpdateItem : public Component {
public:
    bool isMoveRight = false;
    float moveAmount = 0;  ///< World units per frame.
    bool canMove = true;

    static void Describe(Schema<NV_MoveOnUpdateItem>& s);
    void Update() override;
    /// Stops it, but only during play.
    void Stop();
};

/// Runs along a list of points: round and round, or else to and fro, winning at the far end.
class PathRunner : public Component {
public:
    float archorRadius = 0.1f;  ///< This near a point, it makes for the next.
    int curretPosIndex = 0;
    bool loop = true;
    bool dir = true;  ///< Forward.
    Ref<N12> levelS;  ///< Optional.

    static void Describe(Schema<PathRunner>& s);

protected:
    /// One frame's run towards the current of `count` points. True when that has ended the way forward.
    bool Run(Vec2 point, float speed, int count);
    /// At the far end, just before the win.
    virtual void OnFarEnd(int /*count*/) {}
};

/// Runs its path at one speed, also outside play.
class MoveTrackingPointsEdited : public PathRunner {
public:
    List<Ref<Object>> poss;
    float speed = 1.5f;  ///< World units per second.
    bool canMove = true;

    static void Describe(Schema<MoveTrackingPointsEdited>& s);
    void OnLoad() override;
    void Update() override;
};

}  // namespace bw
