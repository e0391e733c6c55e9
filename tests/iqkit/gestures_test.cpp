// Every gesture is measured from its own beginning.

#include "support/teaser_fixture.h"

namespace bw {
namespace {

using Gestures = TeaserFixture;

TEST_F(Gestures, ASwipeMustRunFarAndLevelAndAFailedOneIsForgotten) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 1}, NV_SlideToWin: {levelS: Host, thresholdX: 2, thresholdY: 1}})");
    Play("drag 0,0 1.5,0\ntap 2.5,0\ndrag 0,0 -2.5,1.5\ntap -2.5,0\ndrag 2.5,0 0,0\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("drag 0,0 -2.5,0.5\nwait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Gestures, APinchThatWandersOntoAThingScalesItFromThere) {
    Open("IQ", "\n  - {name: Thing, PinchHandler: {targetScale: 1.8}}");
    const Ref<Object> thing = FindObject("Thing");
    Play("finger 1 down -0.2,2\nfinger 2 down 0.2,2\nfinger 1 move -1,2\nfinger 2 move 1,2");
    Play("finger 1 move -1,1.1\nfinger 2 move 1,1.1\nfinger 1 move -1,0.7 over 0.02\nwait 0.1");
    EXPECT_NEAR(thing->LocalScale().x, 1, 0.05f);
    Play("finger 1 move -2,1.1\nwait 0.1");
    EXPECT_NEAR(thing->LocalScale().x, 1.5f, 0.05f);
}

TEST_F(Gestures, TwoFingersOnOneSpotNeitherBlowAThingUpNorScaleItAway) {
    Open("IQ", "\n  - {ZoomHandler: {}}\n  - {name: Thing, BoxCollider: {size: 2}}");
    const Ref<Object> thing = FindObject("Thing");
    Play("pinch 0,0 0.001 0.4");
    EXPECT_NEAR(thing->LocalScale().x, 2, 0.1f);
    Play("pinch 0,0 2 0.001");
    EXPECT_NEAR(thing->LocalScale().x, 0.2f, 0.05f);
}

TEST_F(Gestures, ASpreadMustBeginOnTheThingAndOutgrowItsOwnStart) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {BoxCollider: {size: 2}, NL_ZoomableItemNew: {threshold: 40, isCallEvent: true, myEvent: Host.Win}})");
    Play("pinch 0,2 1 3\npinch 0,0 1.8 0.5\npinch 0,0 1.8 1.9\nwait 1");
    EXPECT_EQ(Results(), "");
    Play("pinch 0,0 0.5 1.5\nwait 1");
    EXPECT_EQ(Results(), "W");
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
