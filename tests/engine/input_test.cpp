/*
 * Pushes raw mouse, finger, key and text events into the simulated input and checks what the game
 * sees of them: the touches, which object hears a press, drag or release, and the phone that the
 * desktop keys turn, tilt, shake and charge. After pushes events, ticks once and returns what the
 * recorders logged, while Touches puts the current touches into one line. State carries over
 * between ticks, so the order of the calls within a test matters.
 */
#include "engine/input/input.h"

#include "engine/device/device.h"
#include "engine/input/desktop_phone.h"
#include "engine/input/pointer_router.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using platform::FingerEvent;
using platform::KeyEvent;
using platform::MouseButton;
using platform::MouseEvent;
using platform::Notice;
using platform::TextEvent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum platform::PointerAction;

// Logs the kind of call, the object's name and the pointer's x, such as "press Left 10", so that
// routing can be compared as text. Two recorders on one object give two lines.
class PressRecorder : public Component {
public:
    void OnPointerPress(const Pointer& pointer) override { Note("press", pointer); }
    void OnPointerDrag(const Pointer& pointer) override { Note("drag", pointer); }
    void OnPointerRelease(const Pointer& pointer) override { Note("release", pointer); }

private:
    void Note(const char* what, const Pointer& pointer) {
        Log("{} {} {}", what, Owner().name, pointer.screen.x);
    }
};

/// "Left" fills the screen up to x = 200 and "Right" the rest; the interface's "Bar" covers both above y =
/// 800.
class InputTest : public WorldFixture {
protected:
    InputTest() {
        // The router gets pickers that go by position alone, so the tests need neither colliders
        // nor a laid out interface. They read left, right and bar at each pick, and so notice when
        // one is hidden or destroyed.
        PointerRouter& router = GetSystem<PointerRouter>();
        router.SetPicker(PickLayer::World,
                         [this](const Pointer& p) { return p.screen.x < 200 ? left : right; });
        // Null means that the interface has nothing there, and the touch goes on to the world.
        router.SetPicker(PickLayer::Interface, [this](const Pointer& p) {
            return p.screen.y > 800 && bar->IsShown() ? bar : nullptr;
        });
    }

    static Ref<Object> Recorder(const char* name) {
        return CreateObject(name)->AddComponent<PressRecorder>()->Owner();
    }

    /// Ticks once after those events, and gives what the recorders heard.
    std::vector<std::string> After(std::initializer_list<platform::InputEvent> events = {}) {
        for (const auto& event : events) devices.input.Push(event);
        Tick();
        // Empties the log as it is returned, so each call gives the lines since the last one.
        return std::exchange(log, {});
    }

    void RightClick(float x, float y) {
        // Press and release arrive within one tick, and what the recorders heard of it is thrown
        // away.
        After({MouseEvent{Down, MouseButton::Right, x, y}, MouseEvent{Up, MouseButton::Right, x, y}});
    }

    void Hit(Key key) {
        devices.input.Hit(key);
        Tick();
    }

    static std::string Touches() {
        std::string text;
        // A touch reads as id, phase and x, such as "0:Began@10 ". Each ends in a blank, and so do
        // the expected texts.
        for (const Touch& t : Input::Touches())
            text += fmt::format("{}:{}@{} ", t.id, EnumName(t.phase), t.screen.x);
        return text;
    }

    // These are made after the base fixture, whose world they need, and before the constructor's
    // body runs.
    Ref<Object> left = Recorder("Left");
    Ref<Object> right = Recorder("Right");
    Ref<Object> bar = Recorder("Bar");
};

TEST_F(InputTest, ThePressedObjectKeepsTheTouchUntilItEndsEvenOutsideTheView) {
    // With a second recorder, both hear the press. One is destroyed while the touch is held, and
    // the other has to go on hearing it.
    left->AddComponent<PressRecorder>();
    EXPECT_THAT(After({MouseEvent{Down, MouseButton::Left, 10, 10}}),
                ElementsAre("press Left 10", "press Left 10"));
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    Destroy(left->GetComponent<PressRecorder>().Get());
    After();

    // A held touch is reported as a drag in every tick, even when it has not moved.
    EXPECT_THAT(After(), ElementsAre("drag Left 10"));
    EXPECT_EQ(Touches(), "0:Stationary@10 ");
    // At x = 9000 a new pick would give Right, but the touch stays with Left.
    EXPECT_THAT(After({MouseEvent{Move, MouseButton::None, 9000, 10}}), ElementsAre("drag Left 9000"));
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(8990, 0));
    EXPECT_THAT(After({MouseEvent{Up, MouseButton::Left, 9000, 10}}), ElementsAre("release Left 9000"));
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    // With no button down the mouse moves the pointer but makes no touch.
    EXPECT_THAT(After({MouseEvent{Move, MouseButton::None, 30, 10}}), IsEmpty());
    EXPECT_EQ(Touches(), "");
    EXPECT_EQ(Input::PointerScreen(), Vec2(30, 10));
}

TEST_F(InputTest, AFlickAndATapWithinOneTickAreSpreadOutAndNothingIsLost) {
    // The finger goes up 140 away from where it landed, so a drag to that place comes before the
    // release. That makes three ticks for the flick and two for the tap.
    devices.input.Push(FingerEvent{Down, 0, 10, 10});
    devices.input.Push(FingerEvent{Up, 0, 150, 10});
    devices.input.Tap(300, 10);
    for (const char* heard :
         {"press Left 10", "drag Left 150", "release Left 150", "press Right 300", "release Right 300"}) {
        EXPECT_THAT(After(), ElementsAre(heard));
    }
}

TEST_F(InputTest, TheInterfaceComesFirstEvenWhenThePressClosesIt) {
    EXPECT_THAT(After({FingerEvent{Down, 0, 10, 900}}), ElementsAre("press Bar 10"));
    // Bar is hidden in the tick of its press. Until the next tick the pointer still counts as over
    // the interface, and Left, which lies beneath, must not inherit the touch.
    bar->SetActive(false);
    EXPECT_TRUE(Input::IsOverInterface());
    EXPECT_THAT(After(), IsEmpty());
    EXPECT_FALSE(Input::IsOverInterface());
}

TEST_F(InputTest, FingersHoldAnObjectEachAndKeepTheirIds) {
    // Finger 1 is pushed first, yet the calls come in the order of the ids.
    EXPECT_THAT(After({FingerEvent{Down, 1, 300, 10}, FingerEvent{Down, 0, 10, 10}}),
                ElementsAre("press Left 10", "press Right 300"));
    EXPECT_THAT(After({FingerEvent{Up, 0, 10, 10}}), ElementsAre("release Left 10", "drag Right 300"));
    EXPECT_EQ(Touches(), "0:Ended@10 1:Stationary@300 ");

    // The finger outlives its object. It then moves to where Left is, but a touch is not given a
    // new object halfway.
    Destroy(right.Get());
    After();
    EXPECT_THAT(After({FingerEvent{Move, 1, 20, 10}}), IsEmpty());
    EXPECT_EQ(Touches(), "1:Moved@20 ");
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    // This leaves a finger resting on Right, a touch of its own beside the one of the left button.
    RightClick(300, 10);
    After({MouseEvent{Down, MouseButton::Left, 10, 10}, KeyEvent{Key::Left}});
    // Cancelled touches still bring a release, so that no object is left believing it is held.
    EXPECT_THAT(After({Notice::FocusLost}), ElementsAre("release Right 300", "release Left 10"));
    EXPECT_EQ(Touches(), "0:Cancelled@300 1:Cancelled@10 ");
    EXPECT_FALSE(Input::KeyHeld(Key::Left));
    EXPECT_THAT(DesktopPhone::FingerMarks(), IsEmpty());
    EXPECT_THAT(After({MouseEvent{Down, MouseButton::Left, 20, 10}}), ElementsAre("press Left 20"));
}

TEST_F(InputTest, RightClicksParkUpToThreeFingersNumberedInTheOrderTheyLand) {
    // The fourth click lifts the oldest finger, the one at 100, and the new one takes over its
    // number 0.
    for (float x : {100, 200, 300, 400}) RightClick(x, 10);
    After({MouseEvent{Down, MouseButton::Left, 10, 10}});
    EXPECT_EQ(Touches(), "0:Began@400 1:Stationary@200 2:Stationary@300 3:Began@10 ");
    // The resting fingers alone are marked, not the pressed mouse, which is the fourth touch.
    EXPECT_EQ(DesktopPhone::FingerMarks().Count(), 3);

    After({MouseEvent{Up, MouseButton::Left, 10, 10}});
    // This is near enough to the finger at 200 to lift it; it ends at its own place, not at the
    // click's.
    RightClick(210, 15);
    EXPECT_EQ(Touches(), "0:Stationary@400 1:Ended@200 2:Stationary@300 ");
    DesktopPhone::Reset();
    Tick(2);
    EXPECT_EQ(Touches(), "");
}

TEST_F(InputTest, OnlyADragThatBeginsOnAParkedFingerTakesThemAlong) {
    for (float x : {100, 200}) RightClick(x, 10);
    // The press lands clear of both fingers, so passing over the one at 200 afterwards does not
    // pick it up.
    After({MouseEvent{Down, MouseButton::Left, 300, 10}});
    After({MouseEvent{Move, MouseButton::None, 200, 10}});
    EXPECT_EQ(Touches(), "0:Stationary@100 1:Stationary@200 2:Moved@200 ");
    After({MouseEvent{Up, MouseButton::Left, 200, 10}});
    // This press is on the finger at 200, so the move by 50 carries both along: 100 to 150 and 200
    // to 250.
    After({MouseEvent{Down, MouseButton::Left, 200, 10}});
    After({MouseEvent{Move, MouseButton::None, 250, 10}});
    EXPECT_EQ(Touches(), "0:Moved@150 1:Moved@250 2:Moved@250 ");
}

TEST_F(InputTest, ARightClickDuringADragLeavesItsFingersDownWhenTheButtonIsLetGo) {
    // A finger that stays on the phone keeps holding, with the same touch.
    After({MouseEvent{Down, MouseButton::Left, 100, 10}});
    After({MouseEvent{Move, MouseButton::None, 150, 10}});
    // The finger is set down here at 150. The mouse then moves on to 170 without it, and letting
    // go of the button does not end the touch.
    RightClick(150, 10);
    After({MouseEvent{Move, MouseButton::None, 170, 10}, MouseEvent{Up, MouseButton::Left, 170, 10}});
    EXPECT_EQ(Touches(), "0:Stationary@150 ");
    EXPECT_EQ(DesktopPhone::FingerMarks().Count(), 1);

    // The next press lands after it, and a right click on the resting finger lifts it.
    After({MouseEvent{Down, MouseButton::Left, 300, 10}});
    EXPECT_EQ(Touches(), "0:Stationary@150 1:Began@300 ");
    After({MouseEvent{Up, MouseButton::Left, 300, 10}});
    RightClick(150, 10);
    EXPECT_EQ(Touches(), "0:Ended@150 ");

    // A Ctrl-drag leaves both of its fingers.
    After({MouseEvent{Move, MouseButton::None, 200, 50}, KeyEvent{Key::Control},
           MouseEvent{Down, MouseButton::Left, 300, 50}});
    // The second finger is at 100, opposite 300 about the 200 where Ctrl went down. One right
    // click sets both down.
    RightClick(300, 50);
    After({KeyEvent{Key::Control, false}, MouseEvent{Up, MouseButton::Left, 300, 50}});
    EXPECT_EQ(Touches(), "0:Stationary@300 1:Stationary@100 ");
}

TEST_F(InputTest, CtrlDragMirrorsASecondFingerAboutWhereCtrlWentDown) {
    // Ctrl goes down at 200, so the second finger lands at 2 * 200 - 300 = 100.
    After({MouseEvent{Move, MouseButton::None, 200, 50}, KeyEvent{Key::Control},
           MouseEvent{Down, MouseButton::Left, 300, 50}});
    EXPECT_EQ(Touches(), "0:Began@300 1:Began@100 ");
    // Letting go of Ctrl does not break up the pair: at 220 the second finger is at 180, until the
    // button comes up.
    After({KeyEvent{Key::Control, false}, MouseEvent{Move, MouseButton::None, 220, 50}});
    EXPECT_EQ(Touches(), "0:Moved@220 1:Moved@180 ");
    After({MouseEvent{Up, MouseButton::Left, 220, 50}});
    EXPECT_EQ(Touches(), "0:Ended@220 1:Ended@180 ");

    // Pressed where Ctrl went down, on either side of the screen, both fingers still land in one tick, apart,
    // with the second towards the middle; a quick drag towards it at once is a pinch.
    const float gap = 4 * DesktopPhone::FingerRadius();
    for (const float x : {20.f, Screen::Size().x - 20}) {
        // Points towards the middle of the screen: 1 at the left edge and -1 at the right.
        const float inwards = x < Screen::Size().x / 2 ? 1 : -1;
        // The move arrives in the same tick as the press, but the touches first show where they
        // landed; the 10 follow in the next tick.
        After({MouseEvent{Move, MouseButton::None, x, 50}, KeyEvent{Key::Control},
               MouseEvent{Down, MouseButton::Left, x, 50},
               MouseEvent{Move, MouseButton::None, x + inwards * 10, 50}});
        EXPECT_EQ(Touches(), fmt::format("0:Began@{} 1:Began@{} ", x, x + inwards * gap));
        After({MouseEvent{Up, MouseButton::Left, x + inwards * 10, 50}, KeyEvent{Key::Control, false}});
        // One finger moved 10 inwards and its mirror image 10 outwards, so they are 20 closer.
        EXPECT_FLOAT_EQ(Input::Touches()[1].screen.x - Input::Touches()[0].screen.x, inwards * (gap - 20));
        // Lets the ended touches go before the other side is tried.
        After();
    }
}

TEST_F(InputTest, KeysTurnAndTiltThePhoneSmoothly) {
    struct Step {
        Key key;
        DeviceOrientation pose;
        Vec3 pull;
    };
    using enum DeviceOrientation;
    // Each step starts from the pose that the last one left, so their order matters: three quarter
    // turns, then face up, face down, and R to stand upright again.
    for (const Step& step :
         {Step{Key::R, LandscapeRight, {1, 0, 0}}, Step{Key::R, PortraitUpsideDown, {0, 1, 0}},
          Step{Key::R, LandscapeLeft, {-1, 0, 0}}, Step{Key::F, FaceUp, {0, 0, -1}},
          Step{Key::F, FaceDown, {0, 0, 1}}, Step{Key::R, Portrait, {0, -1, 0}}}) {
        SCOPED_TRACE(EnumName(step.pose));
        const Vec3 before = Input::Acceleration();
        Hit(step.key);
        // The orientation changes at once while the pull glides: right after the key it is within
        // 0.2 of the old one on each axis, and half a second later it has arrived.
        EXPECT_EQ(Input::Orientation(), step.pose);
        for (int axis : {0, 1, 2}) EXPECT_NEAR(Input::Acceleration()[axis], before[axis], 0.2f);
        RunFor(0.5f);
        for (int axis : {0, 1, 2}) EXPECT_NEAR(Input::Acceleration()[axis], step.pull[axis], 1e-4f);
    }

    After({MouseEvent{Down, MouseButton::Left, 10, 10}, KeyEvent{Key::Left}});
    RunFor(0.5f);
    // A held arrow key leans the phone without turning it, so the orientation stays as it was.
    EXPECT_LT(Input::Acceleration().x, -0.5f);
    EXPECT_EQ(Input::Orientation(), Portrait);

    // With the key up, the device's own reading comes through unchanged.
    devices.input.Tilt(0.6f, 0);
    After({KeyEvent{Key::Left, false}});
    EXPECT_EQ(Input::Acceleration().x, 0.6f);
}

TEST_F(InputTest, AShakeIsStrongOnEveryOneOfItsTicksAndThenEnds) {
    devices.input.Hit(Key::S);
    // One hit lasts 30 ticks, half a second. The strength is the distance from the resting pull
    // (0, -1), and it may not dip on the way; the tick after is exactly at rest again.
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        EXPECT_GT(Distance(Vec2(Input::Acceleration()), {0, -1}), 2.5f);
    }
    Tick();
    EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
}

TEST_F(InputTest, TheChargerKeyWorksWithoutABatteryAndYieldsToARealPlug) {
    // The host now has no battery to report, so a pretend one that is discharging takes its place
    // and the key can charge it.
    devices.host.battery = {};
    EXPECT_EQ(Device::Battery(), BatteryStatus::Discharging);
    EXPECT_GT(Device::BatteryLevel(), 0);
    Hit(Key::C);
    EXPECT_EQ(Device::Battery(), BatteryStatus::Charging);

    // A report from the host replaces what the key had set; further hits unplug and plug in from
    // there.
    devices.host.battery = {platform::BatteryStatus::Full, 1};
    EXPECT_EQ(Device::Battery(), BatteryStatus::Full);
    Hit(Key::C);
    EXPECT_FALSE(Device::IsPluggedIn());
    Hit(Key::C);
    EXPECT_TRUE(Device::IsPluggedIn());
}

TEST_F(InputTest, ATextFieldGetsTypingInOrderAndSilencesThePhoneKeysWhileShown) {
    // The entry belongs to this component and lasts while its object is shown. Once Bar is hidden
    // below, R turns the phone again.
    Input::BeginTextEntry(*bar->GetComponent<PressRecorder>());
    After({TextEvent{"a"}, TextEvent{"é"}, KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace, true, true},
           KeyEvent{Key::R}, TextEvent{"r"}});
    std::string typed;
    // After has ticked once already, so each round reads first and ticks afterwards. Letters and
    // backspaces are spread over ticks to keep their order, and a backspace is noted as "<".
    for (int tick = 0; tick < 6; ++tick, Tick()) {
        typed += Input::TypedText() + (Input::KeyTyped(Key::Backspace) ? "<" : "");
    }
    EXPECT_EQ(typed, "aé<<r");
    // The R that went with the typed "r" must not have turned the phone.
    EXPECT_EQ(Input::Orientation(), DeviceOrientation::Portrait);

    bar->SetActive(false);
    Hit(Key::R);
    EXPECT_EQ(Input::Orientation(), DeviceOrientation::LandscapeRight);
}

}  // namespace
}  // namespace bw
