#pragma once

#include "iqlevels/level/story_level.h"

namespace bw {

class Rigidbody;
class TreeScriptLv1;

/// Tilt the phone so that the tree falls away from the man.
class Level1 : public StoryLevel {
public:
    Ref<TreeScriptLv1> tree;

    Level1() : StoryLevel({.zoomIn = 1, .loseZoom = 1, .loss = Settles::Play}) {}
    static void Describe(Schema<Level1>& s);
    void Update() override { Check(); }
    void Check() override;
    void ResetLevel() override;
    void LoseTree();
    Sequence WinIE() override;

private:
    void SetUp() override;
    void OnOpen() override;

    float firstAccelerationX_ = 0;  ///< However the phone is held at the start counts as level.
};

/// Sways on a hinge at its foot, and falls to the right three swings after the opening.
class TreeScriptLv1 : public Component {
public:
    static inline Ref<TreeScriptLv1> instance;

    Ref<Rigidbody> body;
    Ref<Level1> levelScript;
    float rotateAmount = 0.02f;  ///< The share of the winning fall that its first frame covers.

    static void Describe(Schema<TreeScriptLv1>& s);
    void OnCreate() override { instance = this; }
    void Start() override { StartSequence(Sway()); }
    void OnCollisionEnter(const Collision& collision) override;

    void StartGame() { didStart_ = true; }
    void StopRoll() { canRoll_ = false; }
    /// Reports the win when the tree is down.
    void FallToWin();
    void FallToLose();
    void RollR();
    void RollL();
    void ResetTree() {}

private:
    Sequence Sway();
    /// Turns one way for a while, or with `yields` only until the tree is stopped.
    Sequence Swing(int torque, float seconds, bool yields);
    /// The second half of an idle swing, which a stopped tree leaves out.
    Sequence SwingBack(int torque, float seconds);
    Sequence FallAway();
    Sequence FallOnHim(bool yields);
    void Roll(float torque);
    void TurnToward(float degrees, float share);

    bool canRoll_ = true;
    bool didStart_ = false;
    float torqueNow_ = 0;
};

}  // namespace bw
