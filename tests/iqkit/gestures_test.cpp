// Gestures read the first one or two touches as they come.

#include <cmath>

#include "support/teaser_fixture.h"

namespace bw {
namespace {

using Gestures = TeaserFixture;

TEST_F(Gestures, ASwipeMustRunFarAndLevel) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 1}, NV_SlideToWin: {levelS: Host, thresholdX: 2, thresholdY: 1}})");
    Play("drag 0,0 -2.5,1.5\ndrag 2.5,0 0,0\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("drag 0,0 -2.5,0.5\nwait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Gestures, ASwipeThatFellShortIsFinishedByTheNextFingerThatRunsFarEnoughFromItsStart) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 1}, NV_SlideToWin: {levelS: Host, thresholdX: 2, thresholdY: 1}})");
    Play("drag 0,0 1,0\nwait 0.5");
    EXPECT_EQ(Results(), "");
    Play("drag 1.5,0 2.5,0\nwait 1");  // Begins off the area, but 2.5 from where the last swipe began.
    EXPECT_EQ(Results(), "W");
}

struct PinchCase {
    const char* name;
    float startScale;
    const char* moves;
    float scale;  ///< Afterwards.
    const char* results;
};

class PinDown : public TeaserFixture, public ::testing::WithParamInterface<PinchCase> {};

// The scale grows by the share that the gap has grown, at most 1 either way, from the scale at the landing.
TEST_P(PinDown, AddsTheGapsShareToItsScale) {
    Open("IQ",
         fmt::format("\n  - {{name: Pin, scale: [{0}, {0}], PinDownZoom: {{}}}}", GetParam().startScale));
    const Ref<Object> pin = FindObject("Pin");
    Play(GetParam().moves);
    EXPECT_NEAR(pin->LocalScale().x, GetParam().scale, 0.03f);
    Play("wait 3");
    EXPECT_EQ(Results(), GetParam().results);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PinDown,
    ::testing::Values(PinchCase{"ClosedToUnderTwoFifths", 1, "pinch 0,0 2 0.78\nwait 0.1", 0.39f, "W"},
                      PinchCase{"TooBigToSlipInOneGesture", 1.4f, "pinch 0,0 2 0.02\nwait 0.1", 0.41f, ""},
                      PinchCase{"FingersBesideIt", 1, "pinch 1.05,0 2 0.2\nwait 0.1", 1, ""},
                      PinchCase{"SpreadAtMostOneMore", 1, "pinch 0,0 0.5 3\nwait 0.1", 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Fingers that land beside it and slide onto it have no gap to measure against: they take the one at which
// they took hold, where a measure against nothing would have doubled it at once.
TEST_F(Gestures, APinchThatWandersOntoAThingScalesItAgainstTheGapAtWhichItTookHold) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Thing, PinchHandler: {targetScale: 1.8, callback: Host.Win}})");
    const Ref<Object> thing = FindObject("Thing");
    Play("finger 1 down 1.6,-0.6\nfinger 2 down 1.6,0.6\nwait 0.1\nfinger 1 move 0,-0.6\nwait 0.1");
    EXPECT_NEAR(thing->LocalScale().x, 1, 0.01f);
    Play("finger 2 move 0,0.6\nwait 0.1");
    EXPECT_NEAR(thing->LocalScale().x, 0.6f, 0.01f);
    Play("finger 1 up\nfinger 2 up\npinch 0,0 1 3\nwait 1");
    EXPECT_NEAR(thing->LocalScale().x, 1.6f, 0.01f);  // At most one more in a gesture.
    EXPECT_EQ(Results(), "");
    Play("pinch 0,0 1 1.5\nwait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Gestures, ZoomingScalesWithoutLimitsButNotFromFingersOnOneSpot) {
    Open("IQ", "\n  - {ZoomHandler: {}}\n  - {name: Thing, BoxCollider: {size: 2}}");
    const Ref<Object> thing = FindObject("Thing");
    Play("pinch 0,0 0.5 2.5");
    EXPECT_NEAR(thing->LocalScale().x, 5, 0.2f);
    Play("pinch 0,0 2 0.1");
    EXPECT_NEAR(thing->LocalScale().x, 0.25f, 0.02f);
    Play(
        "finger 1 down 0,0\nfinger 2 down 0,0\nwait 0.1\nfinger 2 move 0.5,0 over 0.2\nfinger 1 up\nfinger 2 "
        "up");
    EXPECT_TRUE(std::isfinite(thing->LocalScale().x));
    EXPECT_GT(thing->LocalScale().x, 0);
}

TEST_F(Gestures, ASpreadMustBeginOnTheItemAndOutgrowItsOwnStart) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 2}, NL_ZoomableItemNew: {threshold: 40, isCallEvent: true, myEvent: Host.Win},
     Animator: {states: {win: {}}}})");
    Play("pinch 0,2 1 3\npinch 0,0 1.8 0.5\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("pinch 0,0 0.5 1.5\nwait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Gestures, AZoomItemWithoutAnAnimatorRaisesNoEvent) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 2}, NL_ZoomableItemNew: {threshold: 40, isCallEvent: true, myEvent: Host.Win}})");
    Play("pinch 0,0 0.5 1.5\nwait 1");
    EXPECT_EQ(Results(), "");
}

TEST_F(Gestures, OnlyLongStrokesUpOrRightWearACoverAway) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {use: prop, sprite: ui/circle, size: 4, ScratchItem: {levelS: Host, isEraseThis: true}})");
    Play("drag 0,0 0,-1.2\nrepeat 18 drag 0,0 0,1.2 over 0.1");
    Play("drag 0,0 0,-1.2\ndrag 0,0 -1.2,0\ndrag 0,0 0,0.9\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("drag 0,0 1.2,0\nwait 1");
    EXPECT_EQ(Results(), "W");
}

}  // namespace
}  // namespace bw
