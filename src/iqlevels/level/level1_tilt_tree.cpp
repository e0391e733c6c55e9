/*
 * Decides a level by how far the phone has been tilted since its start, while a tree sways on its
 * own. SetUp stores the first reading, Update compares against it on each frame, and OnOpen lets
 * the tree go from idle swings to its last ones. WinIE only starts the fall; the win is reported
 * when FallAway is done, and a fall on the man ends in Lose. The tree's sequences share canRoll_,
 * which nothing sets back to true, so a stop is final.
 */
#include "iqlevels/level/level1_tilt_tree.h"

#include "engine/input/input.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "iqlevels/level/story_items.h"

namespace bw {
namespace {

constexpr float kTilt = 0.4f;  // g
constexpr float kAwayDegrees = 75;
// The same direction as -25, so from upright the tree turns to the opposite side from
// kAwayDegrees.
constexpr float kOnHimDegrees = 335;
constexpr float kRollTorque = 15;

int IdleTorque() {
    return Random().Range(10, 15);
}
int WildTorque() {
    return Random().Range(10, 30);
}
float SwingSeconds() {
    return Random().Range(0.8f, 1.f);
}

}  // namespace

BW_COMPONENT(Level1);

void Level1::Describe(Schema<Level1>& s) {
    DescribeWithLead(s, "sdp");
    s.Required("tree", &Level1::tree);
    s.Method("LoseTree", &Level1::LoseTree);
}

void Level1::SetUp() {
    firstAccelerationX_ = Input::Acceleration().x;
    StoryLevel::SetUp();
}

void Level1::OnOpen() {
    tree->StartGame();
}

void Level1::Check() {
    const float tilt = Input::Acceleration().x - firstAccelerationX_;
    // Starting at 0.1 g, a reading of -0.35 gives a tilt of -0.45 and Judge(true); 0.55 gives 0.45
    // and Judge(false).
    if (canPlay && std::abs(tilt) >= kTilt) Judge(tilt < 0);
}

void Level1::ResetLevel() {
    firstAccelerationX_ = Input::Acceleration().x;
    lead->Play();
}

void Level1::LoseTree() {
    // Closes the tilt test first, so that no tilt is judged while the tree is still falling.
    canPlay = false;
    tree->FallToLose();
}

Sequence Level1::WinIE() {
    GameManager::instance->EndGame();
    GameManager::instance->PassLevel();
    tree->FallToWin();
    co_return;
}

BW_COMPONENT(TreeScriptLv1);

void TreeScriptLv1::Describe(Schema<TreeScriptLv1>& s) {
    s.Required("body", &TreeScriptLv1::body);
    s.Required("levelScript", &TreeScriptLv1::levelScript);
    s.Optional("rotateAmount", &TreeScriptLv1::rotateAmount).Min(0);
    s.Method("StopRoll", &TreeScriptLv1::StopRoll);
    s.Method("FallToLose", &TreeScriptLv1::FallToLose);
    s.Method("RollR", &TreeScriptLv1::RollR);
    s.Method("RollL", &TreeScriptLv1::RollL);
    s.Method("ResetTree", &TreeScriptLv1::ResetTree);
}

void TreeScriptLv1::OnCollisionEnter(const Collision& collision) {
    // Another report of the loss, also after one by the tilt, which the map counts when it is armed again.
    if (collision.HasTag("Stickman")) GameManager::instance->LoseLife();
}

void TreeScriptLv1::FallToWin() {
    StopRoll();
    StartSequence(FallAway());
}

void TreeScriptLv1::FallToLose() {
    StopRoll();
    StartSequence(FallOnHim(false));
}

void TreeScriptLv1::RollR() {
    Log("Call + {} -> -15", torqueNow_);
    Roll(-kRollTorque);
}

void TreeScriptLv1::RollL() {
    Log("Call - {} -> 15", torqueNow_);
    Roll(kRollTorque);
}

void TreeScriptLv1::Roll(float torque) {
    // Adds only the change, so the sum stays at the latest value: RollR from rest adds -15, RollL
    // after it adds 30, and a repeated call adds 0.
    body->AddTorque(torque - std::exchange(torqueNow_, torque));
}

Sequence TreeScriptLv1::Sway() {
    constexpr float kIdleSeconds = 0.7f;
    // Tested only between pairs of swings, so the opening lets the current pair finish first.
    while (!didStart_ && canRoll_) {
        co_await Swing(IdleTorque(), kIdleSeconds, false);
        const int back = -IdleTorque();
        co_await SwingBack(back, SwingSeconds());
    }
    const float firstSeconds = Random().Range(0.5f, 0.8f);
    co_await Swing(WildTorque(), firstSeconds, false);
    for (const int side : {-1, 1}) {
        const int torque = side * WildTorque();
        co_await Swing(torque, SwingSeconds(), true);
    }
    co_await FallOnHim(true);
}

// A stopped tree still swings once more, but does not fall.
Sequence TreeScriptLv1::Swing(int torque, float seconds, bool yields) {
    body->AddTorque(static_cast<float>(torque));
    for (float elapsed = 0; elapsed < seconds && (canRoll_ || !yields); elapsed += Time::Delta())
        co_await NextFrame();
    // Takes back exactly what was added above; without this each swing would leave its torque on
    // the body for good.
    body->AddTorque(static_cast<float>(-torque));
}

Sequence TreeScriptLv1::SwingBack(int torque, float seconds) {
    if (canRoll_) co_await Swing(torque, seconds, true);
}

void TreeScriptLv1::TurnToward(float degrees, float share) {
    Owner().Rotate(DeltaAngle(Owner().Angle(), degrees) * Clamp01(share));
}

Sequence TreeScriptLv1::FallAway() {
    constexpr float kArrivedDegrees = 0.1f;
    constexpr float kLargestShare = 0.98f;
    // The share grows with time because a fixed small one would creep up on the target. From 0
    // degrees, 0.02 turns the tree 1.5 degrees on the first frame.
    for (float share = rotateAmount; std::abs(DeltaAngle(Owner().Angle(), kAwayDegrees)) > kArrivedDegrees;) {
        TurnToward(kAwayDegrees, share);
        if (share < kLargestShare) share += Time::Delta();
        co_await NextFrame();
    }
    GameManager::instance->Win();
}

Sequence TreeScriptLv1::FallOnHim(bool yields) {
    constexpr float kFallSeconds = 0.4f;
    if (yields && !canRoll_) co_return;
    Log("Here");
    // The frame whose time completes the fall both turns the tree and gives the loss.
    for (float elapsed = 0;;) {
        // Asked again on each frame, so a touch can still halt the tree's own fall. FallToLose
        // passes false, since it has already called StopRoll.
        if (yields && !canRoll_) co_return;
        Log("Came here {}", elapsed);
        TurnToward(kOnHimDegrees, elapsed);
        elapsed += Time::Delta();
        if (elapsed >= kFallSeconds) break;
        co_await NextFrame();
    }
    StopRoll();
    levelScript->Lose();
}

/// Steadies the tree at a touch.
class A : public Component {
public:
    void OnPointerPress(const Pointer&) override {
        Log("A+");
        TreeScriptLv1::instance->StopRoll();
    }
};
BW_COMPONENT(A);

/// A prop that looks as if it could help.
class MoveableItem : public StoryDragItem<Level1> {
    bool Follows() const override { return true; }
    // Runs the same tilt test as each frame does; where the prop lands does not matter.
    void OnDrop() override { levelScript->Check(); }
};
BW_COMPONENT(MoveableItem);

}  // namespace bw
