// Timed moves, paths and steering, and that none of a level's motion outlives it.

#include "engine/render/camera.h"
#include "frame/popups/message_panel.h"
#include "iqkit/input/shake.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/motion/move.h"
#include "iqkit/motion/smooth_follow.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

using TeaserMotion = TeaserFixture;

// The adapter's event calls `Win` on the host beside it, so each shake that it acts on adds one
// "W" to the results.
constexpr const char* kShakeToWin = "\n  - {name: Host, N12: {}, CheckShakeCallEvetn: {myEvent: Host.Win}}";

TEST_F(TeaserMotion, APlainGlideCoversItsWayBySecondsAndEndsOnTime) {
    Open("IQ", "\n  - {name: Thing}");
    const Ref<Object> thing = FindObject("Thing");
    struct Glide {
        float seconds, look, x;  ///< Where it is `look` seconds in.
        bool shown;
    };
    // A glide covers its whole way once a second, whatever its length in seconds: 0.3 s in it has
    // gone 4 * 0.3 = 1.2, where an even spread over 0.4 s would give 3. The long one arrives after
    // one second and stands at 4 when looked at after 1.5. The short one would have come only to
    // 1.6 by its end, so it must be put on its goal there.
    for (const Glide glide : {Glide{0.4f, 0.3f, 1.2f, false}, Glide{2, 1.5f, 4, true}}) {
        // The glide of the pass before may have ended by hiding the thing, as the first does with
        // `shown` false.
        thing->SetActive(true);
        thing->SetPosition({});
        CameraScript::instance->StartSequence(
            Move::MoveObjectOverSecond(thing, {4, 0}, glide.seconds, glide.shown));
        playtest.Wait(glide.look);
        EXPECT_NEAR(thing->Position().x, glide.x, 0.15f) << glide.seconds;
        playtest.Wait(glide.seconds);
        EXPECT_EQ(thing->Position(), Vec2(4, 0));
        EXPECT_EQ(thing->IsShown(), glide.shown);
    }
}

// At the top of the scene it would outlive its level.
TEST_F(TeaserMotion, AGlideWithoutANewParentLeavesTheThingInItsLevel) {
    Open("IQ", "\n  - {name: Box, children: [{name: Thing}]}");
    const Ref<Object> thing = FindObject("Thing");
    CameraScript::instance->StartSequence(Move::MoveObjectOverSecond(thing, {2, 1}, 0.2f, true, nullptr));
    playtest.Wait(0.5f);
    EXPECT_EQ(thing->Position(), Vec2(2, 1));
    EXPECT_EQ(thing->Parent().Get(), FindObject("Box").Get());
}

// Results add up over levels, so the last check still reads "W": a second "W" would mean that the
// old shake had won something in the new level. The flag is checked right after the level opens,
// before any time is played.
TEST_F(TeaserMotion, AShakeOutlastsStopCheckButNotItsLevel) {
    Open("IQ", kShakeToWin);
    Play("shake\nwait 1");
    ASSERT_EQ(Results(), "W");
    EXPECT_TRUE(Shake::instance->isShaking);

    playtest.OpenLevel({GameMode::IQ, 1});
    EXPECT_FALSE(Shake::instance->isShaking);
    Play("wait 2");
    EXPECT_EQ(Results(), "W");
}

// The shake that it acts on switches the detector off; the flag stays raised, but only a new `Check` lets the
// adapter act again.
TEST_F(TeaserMotion, AShakeAdapterActsOncePerCheck) {
    // The event is a loss, not a win, because an IQ loss leaves the attempt running, and the same
    // adapter can then be tried a second time.
    Open("IQ", "\n  - {name: Host, N12: {canLose: true}, CheckShakeCallEvetn: {myEvent: Host.Lose}}");
    Play("shake\nwait 1");
    EXPECT_EQ(Results(), "L");
    EXPECT_TRUE(Shake::instance->isShaking);
    EXPECT_FALSE(Shake::instance->IsChecking());
    Shake::instance->Check();
    Play("shake\nwait 1");
    EXPECT_EQ(Results(), "LL");
}

// The device stays turned through the retry, so the new attempt begins with a phone that is
// already upside down. The empty result covers both attempts: neither the turn itself nor the
// posture carried over may count as a shake.
TEST_F(TeaserMotion, APhoneLeftUpsideDownIsNoShakeInTheNextAttempt) {
    Open("IQ", kShakeToWin);
    Play("orient PortraitUpsideDown\nwait 4\ntap GameUI/Retry\nwait 3");
    EXPECT_EQ(Results(), "");
}

// The zoom and the move take 60 seconds, so both are still under way when the retry comes. Any of
// the three left running would draw the camera off its rest position or size in the two seconds
// that follow.
TEST_F(TeaserMotion, NoZoomMoveOrFollowerReachesTheNextAttempt) {
    Open("IQ",
         "\n  - {each: [{name: Bird, at: [0, 2]}, {name: TopL, at: [-9, 9]}, {name: BotR, at: [9, -9]}]}");
    const Ref<SmoothFollow> follower = SmoothFollow::AddToCamera();
    follower->m_Target = FindObject("Bird");
    follower->topLRestrict = FindObject("TopL");
    follower->botRRestrict = FindObject("BotR");
    Play("wait 1");
    // Unless the follower has really carried the camera away, finding it back at the origin later
    // would prove nothing.
    ASSERT_EQ(Camera::Main()->Position(), Vec2(0, 2));
    CameraScript::instance->ZoomTo(2, 60);
    CameraScript::instance->MoveTo({3, 0}, 60);

    Play("wait 0.5\ntap GameUI/Retry\nwait 2");
    EXPECT_FALSE(follower);
    EXPECT_EQ(Camera::Main()->Position(), Vec2());
    EXPECT_EQ(Camera::Main()->orthographicSize, CameraScript::kRestSize);
}

// A zoom to the size the camera has is over at once: it does not hold the camera there against a later one.
// A follow eases its own point, so a move beside it does not speed it up.
TEST_F(TeaserMotion, ZoomsAndFollowsKeepToTheirOwnCourse) {
    Open("IQ", "\n  - {name: Bird, at: [0, 4]}");
    CameraScript& camera = *CameraScript::instance;
    camera.ZoomTo(CameraScript::kRestSize, 1);
    // Two ticks are far less than the zoom's one second, so a zoom to the present size that ran
    // its full time would still be fighting the next one.
    playtest.Tick(2);
    camera.ZoomTo(4, 0.5f);
    playtest.Wait(0.2f);
    EXPECT_LT(Camera::Main()->orthographicSize, CameraScript::kRestSize);
    playtest.Wait(0.5f);
    EXPECT_EQ(Camera::Main()->orthographicSize, 4);

    camera.FollowPoint(FindObject("Bird"), 0.5f);
    const float first = Camera::Main()->Position().y;
    Camera::Main()->SetPosition({0, -4});
    playtest.Tick(1);
    // With 0.5 the follow covers half of what is left in a tick. Were `first` 2, its own point
    // would go to 3, while easing from the camera's displaced height of -4 would end at 0.
    EXPECT_NEAR(Camera::Main()->Position().y, first + (4 - first) / 2, 1e-3);
    camera.StopFollow();
}

// Both fingers go down before the message opens and come up while it is shown, so the buttons must
// notice the release although the popup is in the way. Gravity is off for both bodies, which
// leaves the controls as the cause of any motion.
TEST_F(TeaserMotion, ASteeringButtonLetGoUnderAMessageIsLetGo) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Car, Rigidbody: {gravityScale: 0}, Car2DController: {rotateAmount: 2}}
  - {name: Walker, Rigidbody: {gravityScale: 0, drag: 50}, MoveWithRigidbody: {}}
  - {name: Pedal, at: [-1, -2], BoxCollider: {size: 1}, Car2DButtonControl: {controller: Car, buttonState: go}}
  - {name: Step, at: [1, -2], BoxCollider: {size: 1}, ButtonMoveWithRigidbody: {controller: Walker}})");
    Play("finger 1 down Pedal\nfinger 2 down Step\nwait 0.5");
    MessagePanel::Instance->SetUp("Hint");
    Play(
        "wait 0.5\nfinger 1 up\nfinger 2 up\nwait 0.5\ntap MessagePanel/Close\nuntil hidden "
        "MessagePanel\nwait 0.5");
    const Vec2 car = FindObject("Car")->Position();
    const Vec2 walker = FindObject("Walker")->Position();
    // Shows that both buttons did steer to the right before; otherwise standing still afterwards
    // would pass without testing anything.
    EXPECT_GT(std::min(car.x, walker.x), 0);
    Play("wait 1");
    EXPECT_NEAR(FindObject("Car")->Position().x, car.x, 0.01f);
    EXPECT_NEAR(FindObject("Walker")->Position().x, walker.x, 0.01f);
}

TEST_F(TeaserMotion, EachTurnButtonTurnsItsOwnWayFromEveryHeading) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Car, Rigidbody: {gravityScale: 0}, Car2DController: {rotateAmount: 1.5}}
  - {name: Left, at: [-1, -2], BoxCollider: {size: 1}, Car2DButtonControl: {controller: Car, buttonState: left}}
  - {name: Right, at: [1, -2], BoxCollider: {size: 1}, Car2DButtonControl: {controller: Car, buttonState: right}})");
    // Steps back smaller than this are added to `turned`, which is why `wrongWay` can be compared
    // with exactly 0.
    constexpr float kNoise = 0.001f;  // Degrees that rounding may leave behind.
    const Ref<Object> car = FindObject("Car");
    for (const auto& [button, sign] : {std::pair{"Right", -1.f}, std::pair{"Left", 1.f}}) {
        float turned = 0;
        float wrongWay = 0;
        float heading = car->Angle();
        // Runs after each tick and holds references to the locals of this pass, so it is cleared
        // before they go out of scope.
        playtest.afterTick = [&] {
            // The remainder brings the difference into -180 to 180, so passing from 359 to 1
            // counts as 2 and not as -358. The sign then makes a step in the button's own
            // direction positive for either button.
            const float step = std::remainder(car->Angle() - heading, 360.f) * sign;
            heading = car->Angle();
            (step < -kNoise ? wrongWay : turned) += std::abs(step);
        };
        Play(fmt::format("finger 1 down {}\nwait 10\nfinger 1 up\nwait 0.1", button));
        playtest.afterTick = {};
        // More than a full turn means that the car has passed through every heading, including the
        // one where the angle wraps.
        EXPECT_GT(turned, 360) << button;
        EXPECT_EQ(wrongWay, 0) << button;
    }
}

TEST_F(TeaserMotion, APathWithoutALoopTurnsRoundAtBothEnds) {
    Open("IQ", R"(
  - {each: [{name: A}, {name: B, at: [2, 0]}, {name: C, at: [2, 2]}]}
  - {name: Runner, MoveTrackingPointsEdited: {poss: [A, B, C], speed: 2, loop: false}})");
    std::string visits;
    playtest.afterTick = [&] {
        for (const char* point : {"A", "B", "C"}) {
            const bool isThere =
                Distance(FindObject(point)->Position(), FindObject("Runner")->Position()) < 0.2f;
            // A point is noted on arrival only: the ticks spent near it add nothing while it is
            // the last letter. The points lie at least 2 apart, so the runner is never within 0.2
            // of two at once.
            if (isThere && !visits.ends_with(point)) visits += point;
        }
    };
    Play("wait 5");
    // Going from C back to B shows the turn at the far end, and from A to B again the turn at the
    // near one. A path that started over would go from C to A. Looking for a part of the string
    // leaves the beginning of the run free.
    EXPECT_THAT(visits, ::testing::HasSubstr("CBAB"));
}

}  // namespace
}  // namespace bw
