/*
 * Checks animation curves by themselves, then the Animator on objects built from YAML. The fixture
 * puts an Animator and a dial on one object with a child, and the tests choose a state by field,
 * trigger, bool or Play, let time run and compare poses, field values and method calls. Much of it
 * turns on the rest pose: what the object has without animation, on which tracks build and to
 * which it returns.
 */
#include "engine/animation/animator.h"

#include "support/world_fixture.h"

namespace bw {
namespace {

using testing::HasSubstr;

// Gives the animator something to act on besides the pose: fields that tracks can write and a
// method that events can call. Describe registers them under the names that the YAML uses, and
// rings counts the calls.
class AnimatedDial : public Component {
public:
    float level = 0;
    Color color;
    int rings = 0;

    static void Describe(Schema<AnimatedDial>& s) {
        s.Optional("level", &AnimatedDial::level);
        s.Optional("color", &AnimatedDial::color);
        s.Method("Ring", &AnimatedDial::Ring);
    }
    void Ring() { ++rings; }
};
BW_COMPONENT(AnimatedDial);

class AnimatorTest : public WorldFixture {
protected:
    /// The animator's object is at (1, 2) and has a child "Arm" of scale 2.
    void Make(const std::string& fields) {
        object = Build(Yaml(fields));
        animator = object->GetComponent<Animator>();
        dial = object->GetComponent<AnimatedDial>();
        arm = object->Find("Arm");
    }
    // The fields are pasted inside the Animator's braces, so callers pass flow-style YAML without
    // outer braces. It is apart from Make so that tests of refused text can hand the result to
    // LoadError.
    static std::string Yaml(const std::string& fields) {
        return "{at: [1, 2], AnimatedDial: {}, children: [{name: Arm, scale: 2}], Animator: {" + fields +
               "}}";
    }

    Ref<Object> object, arm;
    Ref<Animator> animator;
    Ref<AnimatedDial> dial;
};

TEST(Curve, EveryEasingRunsFromKeyToKeyWithoutJumping) {
    for (const char* name : {"smooth", "linear", "in", "out", "back", "bounce", "elastic"}) {
        // The easing sits on the second key and shapes the way from 2 to 3.
        const Curve curve({{0, 2}, {1, 3, *ParseEase(name)}}, 1);
        float last = 2;
        for (int i = 0; i <= 500; ++i) {
            const float value = curve.At(i / 500.f);
            // A linear curve moves 0.002 a step, so the bound lets an easing be fifteen times as
            // steep but catches a jump.
            ASSERT_NEAR(value, last, 0.03f) << name << " at " << i;
            last = value;
        }
        // The last step is at exactly 1, where the key's own value has to come out with no
        // rounding error.
        EXPECT_EQ(last, 3) << name;
    }
}

TEST(Curve, SmoothKeysAreNotOvershotAndALoopKeepsItsSpeedAcrossTheSeam) {
    const Curve wave({{0, 0}, {0.1f, 1}, {0.5f, 0.9f}, {0.9f, -1}, {1, 0}}, 1);
    // The keys reach from -1 to 1, so a larger value would mean that the smoothing swings past a
    // key.
    for (int i = 0; i <= 100; ++i) ASSERT_LE(std::abs(wave.At(i / 100.f)), 1);
    // A straight line to the key at 0.1 would give 0.1 here. A curve that slowed to a stop at the
    // seam would stay well below that.
    EXPECT_GT(wave.At(0.01f), 0.09f);
    // Values equal and opposite at the same distance on either side of the seam mean that the
    // curve crosses it at one speed.
    EXPECT_NEAR(wave.At(0.01f), -wave.At(0.99f), 0.01f);
}

TEST_F(AnimatorTest, TracksDrivePosesRelativeToRestAndFieldsOutright) {
    Make(R"(start: a, states: {a: {length: 1, ease: linear, x: [0, 4], y absolute: [0, 1], Arm.scale: [1, 3],
            Arm.active: {0: true, 0.75: false}, level: [10, 20], alpha: [1, 0]}, b: {}})");
    // Halfway, x has moved 2 from its rest of 1 to 3, while the absolute y is 0.5 whatever its
    // rest. Arm's track stands at 2 and multiplies its rest scale of 2, which gives 4.
    RunFor(0.5f);
    EXPECT_NEAR(Distance(object->Position(), {3, 0.5f}), 0, 1e-3f);
    EXPECT_NEAR(arm->LocalScale().y, 4, 1e-3f);
    EXPECT_NEAR(dial->level, 15, 1e-3f);
    EXPECT_NEAR(dial->color.a, 0.5f, 1e-3f);
    // Now past the end of a clip that does not loop, the last values hold: x is 1 + 4, y is 1, and
    // Arm has been hidden since 0.75.
    RunFor(1);
    EXPECT_FALSE(arm->IsActive());
    EXPECT_EQ(object->Position(), Vec2(5, 1));

    // State b has no tracks, so everything that a was driving has to return to its rest value.
    animator->Play("b");
    EXPECT_TRUE(arm->IsActive());
    EXPECT_EQ(object->Position(), Vec2(1, 2));
    EXPECT_EQ(dial->level, 0);
}

TEST_F(AnimatorTest, EventsFireOnceARoundAndReplayingDoesNotRestart) {
    Make(
        "states: {idle: {loop: true, length: 0.5, events: {0: Ring, 0.25: Ring}}, once: {events: {0.15: "
        "Ring}}}");
    // Rounds begin every 0.5, the tenth at 4.5, and its second event falls at 4.75. Ten rounds of
    // two events make 20.
    RunFor(4.9f);
    EXPECT_EQ(dial->rings, 20);
    for (int tick = 1; tick <= 60; ++tick) {
        // Play is called before every tick. If it restarted the clip, the time would never reach
        // 0.15; as it is, the event comes on the ninth tick of a sixtieth of a second, and once.
        animator->Play("once");
        Tick();
        ASSERT_EQ(dial->rings, tick < 9 ? 20 : 21) << tick;
    }
}

TEST_F(AnimatorTest, TriggersBoolsAndNextChooseTheState) {
    Make(R"(triggers: {Active: up}, bools: {hint: nudge},
            states: {idle: {}, nudge: pulse, up: {on: {Active: down}}, down: {length: 0.1, next: idle}})");
    // One trigger leads to two places: from idle the animator's own list gives up, while in up the
    // state's own "on" sends it to down.
    for (const char* expected : {"up", "down"}) {
        animator->SetTrigger("Active");
        EXPECT_EQ(animator->CurrentState(), expected);
    }
    RunFor(0.1f);
    EXPECT_EQ(animator->CurrentState(), "idle");
    animator->SetBool("hint", true);
    EXPECT_EQ(animator->CurrentState(), "nudge");
    // Clearing the bool is enough to leave nudge; no trigger is needed.
    animator->SetBool("hint", false);
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->Play("missing");
    // Playing an unknown state is reported as a fault rather than thrown, and this tells the
    // fixture to expect that one.
    expectedFaults = 1;
}

TEST_F(AnimatorTest, APopupClosesInRealTimeAndOpensAfresh) {
    Make(R"y(realTime: true, start: open, states: {open: {use: pop_in, target: Arm},
            Close: {Arm.scale: {0: 1, 0.2: 0}, events: {0.2: SetActive(false)}}})y");
    // Game time stands still from here on, so the clips move only because of realTime.
    Time::SetScale(0);
    RunFor(1);
    // No trigger list is given: the trigger chooses the state that bears its name.
    animator->SetTrigger("Close");
    RunFor(0.2f);
    // The event hides the object at the moment the scale reaches 0. Hiding also gives Arm its rest
    // scale of 2 back, so the 0 is not taken for its real size.
    EXPECT_FALSE(object->IsActive());
    EXPECT_EQ(arm->LocalScale().x, 2);

    object->SetActive(true);
    Tick();
    // A scale this small after one tick shows that open plays from its start again, rather than
    // resuming Close or standing at full size.
    EXPECT_LT(arm->LocalScale().x, 1);
    RunFor(1);
    EXPECT_EQ(arm->LocalScale().x, 2);
}

TEST_F(AnimatorTest, TheRestPoseFollowsWhatCodeDoes) {
    Make("states: {idle: {use: [bob, spin], amount: 3}}");
    RunFor(0.4f);
    // The object is moved in the middle of a bob. The rest position has to take in the whole step,
    // 2 + 5 = 7, but not the bob's offset of that moment.
    object->Translate({0, 5});
    RunFor(0.7f);
    // Hiding takes the animation off again, which lets the bare rest pose be read: height 7, and
    // no turn left from the spin.
    object->SetActive(false);
    EXPECT_NEAR(object->Position().y, 7, 1e-4f);
    EXPECT_NEAR(DeltaAngle(0, object->Angle()), 0, 1e-3f);
}

TEST_F(AnimatorTest, ACopyAnimatesAndCallsItsOwnObjects) {
    Make("states: {go: {Arm.x: [0, 1], events: {0.5: Ring}}}");
    const Ref<Object> copy = Copy(*object);
    // Only the copy is told to play, so a track or an event still bound to the original's objects
    // would show in the last two checks.
    copy->GetComponent<Animator>()->Play("go");
    RunFor(1);
    EXPECT_EQ(copy->Find("Arm")->LocalPosition().x, 1);
    EXPECT_EQ(copy->GetComponent<AnimatedDial>()->rings, 1);
    EXPECT_EQ(arm->LocalPosition().x, 0);
    EXPECT_EQ(dial->rings, 0);
}

TEST_F(AnimatorTest, EverySharedClipLoads) {
    for (const std::string& path : content.Files("animations", ".yaml")) {
        // Cuts the folder and the ending off: "animations/bob.yaml" gives "bob", and the state
        // becomes "a: bob".
        const size_t name = path.find('/') + 1;
        EXPECT_EQ(LoadError(Yaml("states: {a: " + path.substr(name, path.rfind('.') - name) + "}")), "");
    }
}

TEST_F(AnimatorTest, MistakesAreRefusedAtLoad) {
    // Each pair holds what is written for state a, either a state in braces or the bare name of a
    // shared clip, and a part of the message that must come back.
    const std::pair<const char*, const char*> cases[] = {
        {"{Leg.x: [0, 1]}", "Leg"},
        {"{Arm.level: [0, 1]}", "no property 'level'"},
        {"{x wobbly: [0, 1]}", "unknown easing"},
        {"{x: {0.5: 1, 0.2: 0}}", "order of time"},
        {"{length: 1, events: {2: Ring}}", "beyond the clip's length"},
        {"{events: {1: Rang}}", "Rang"},
        {"{at: [0, 1, 0]}", "[x, y]"},
        {"{active: false}", "cannot hide itself"},
        {"{next: gone}", "no state 'gone'"},
        {"wiggle", "unknown animation"},
    };
    for (const auto& [state, message] : cases)
        EXPECT_THAT(LoadError(Yaml(std::string("states: {a: ") + state + "}")), HasSubstr(message)) << state;
}

}  // namespace
}  // namespace bw
