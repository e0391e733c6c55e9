// Where a dragged thing ends up.

#include "support/teaser_fixture.h"

namespace bw {
namespace {

// One drag and its expected end. The targets are the same for each row, so a row differs only in
// the item's component and the point of the drop.
struct Drop {
    const char* name;
    const char*
        item;  ///< Its component. It begins at its parent, at (0, -2); "Full" holds a child, the others none.
    const char* point;
    Vec2 rest;
    const char* parent;  ///< Null while it has not changed.
};

class Drops : public TeaserFixture, public ::testing::WithParamInterface<Drop> {};
using Teasers = TeaserFixture;

TEST_P(Drops, EndWhereTheItemsRuleSays) {
    const Drop& drop = GetParam();
    // Each area is 2 wide, so they overlap: Full spans x from -1 to 1, Near from 0 to 2 and Far
    // from 1 to 3. A drop can lie in two at once, which makes a rule's order of choice visible.
    Open("IQ", std::string(R"(
  - {name: Host, N12: {}}
  - {use: area, size: 2, each: [{name: Full, children: [{name: Load}]}, {name: Near, at: [1, 0]}, {name: Far, at: [2, 0]}]}
  - {name: Home, at: [0, -2], children: [{name: Item, BoxCollider: {size: 1}, )") +
                   drop.item + "}]}");
    const Ref<Object> item = FindObject("Item");
    // Read before the drag. Asked for afterwards, a row with null would compare the item's new
    // parent with itself and always pass.
    const Ref<Object> parent = drop.parent ? FindObject(drop.parent) : item->Parent();
    // The second of waiting lets the item finish its way to the target or back, since only the
    // place of rest is judged.
    Play(std::string("drag Item ") + drop.point + "\nwait 1");
    EXPECT_LT(Distance(item->Position(), drop.rest), 0.03f);
    EXPECT_EQ(item->Parent().Get(), parent.Get());
}

// The reach lies between the two rows that use this: 0.9 from Full is taken and 1.1 goes back to
// (0, -2). The item moves onto the target without becoming its child.
constexpr const char* kOne = "NL_ItemMoveToDes: {desP: Full, isDistanceToDes: true, stayDefault: true}";
// Full already holds Load, so it refuses. The drop is within reach, and then the item stays at (0,
// 0.5) even though stayDefault is set.
constexpr const char* kOneIfEmpty =
    "NL_ItemMoveToDes: {desP: Full, isDistanceToDes: true, stayDefault: true, checkChild: true}";
// What counts is how far the item was pulled from its start, not where it lands: 0.9 goes back,
// while 1.1 to the left, away from all targets, still goes to Far. Full comes first in the list
// but is passed over as it holds a child.
constexpr const char* kPulled = "NL_ItemMoveToDes2: {desP: [Full, Far], checkChild: true, stayDefault: true}";
constexpr const char* kNearest =
    "NL_ItemMoveToDes2: {desP: [Full, Far, Near], isDistanceToDes: true, checkChild: true}";
// Near takes a drop 0.4 away from it. Over Full the item is refused and lies at x = 0.3, and Near,
// 0.7 away, does not catch it.
constexpr const char* kExact = "NV_ItemChildMoving: {listDesP: [Full, Near]}";
// Here the list order decides and not the distance: x = 1.2 lies in both Near and Far, Near is
// closer, but Far is listed first. At -0.5 there is only Full, so the item goes home.
constexpr const char* kSlot =
    "NV_ItemChildMovingWithBoxColliderInRightArea: {listDesP: [Full, Far, Near], stayDefault: true}";
// The reverse of the other rules: the target must already hold one child. Near is closer to x =
// 0.8 and first in the list, but it is empty, so the item goes to Full.
constexpr const char* kSecond =
    "NL_ItemMoveToDes3: {listDesP: [Near, Full], checkChildCount: true, childRequire: 1}";

const Drop kDrops[] = {
    {"InReach", kOne, "0,0.9", {0, 0}, nullptr},
    {"OutOfReach", kOne, "0,1.1", {0, -2}, nullptr},
    {"RefusedLiesWhereItFell", kOneIfEmpty, "0,0.5", {0, 0.5f}, nullptr},
    {"BarelyPulled", kPulled, "0.9,-2", {0, -2}, nullptr},
    {"PulledToFirstWilling", kPulled, "-1.1,-2", {2, 0}, "Far"},
    {"NearestWilling", kNearest, "0.3,0", {1, 0}, "Near"},
    {"NearerOfTwo", kNearest, "1.4,0", {1, 0}, "Near"},
    {"RightOnAnEmptyTarget", kExact, "1,0.4", {1, 0}, "Near"},
    {"NeverOnAFullOne", kExact, "0.3,0", {0.3f, 0}, nullptr},
    {"FirstFreeSlot", kSlot, "1.2,0", {2, 0}, "Far"},
    {"OnlyAFullSlot", kSlot, "-0.5,0", {0, -2}, nullptr},
    {"SlotWithTheRightCount", kSecond, "0.8,0", {0, 0}, "Full"},
};
INSTANTIATE_TEST_SUITE_P(Teasers, Drops, ::testing::ValuesIn(kDrops),
                         [](const auto& test) { return test.param.name; });

// A slot that it carries lies under it wherever it is dropped; judged again it would hold it back there.
TEST_F(Teasers, ACarrierDroppedOnASecondSlotGoesThereWithTheFirst) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {use: area, size: 1, each: [{name: First, at: [-2, 0]}, {name: Second, at: [2, 0]}]}
  - {name: Dad, at: [-2, -2], BoxCollider: {size: 1}, NV_DadMoveToChildWithBoxCollider: {listDesP: [Second, First]}})");
    const Ref<Object> dad = FindObject("Dad");
    Play("drag Dad First\nwait 0.5");
    EXPECT_EQ(FindObject("First")->Parent().Get(), dad.Get());
    // Dropped a little off the middle, so ending on (2, 0) shows that Dad was moved onto the slot
    // and not just left at the finger.
    Play("drag Dad Second@0.3,0.2\nwait 0.5");
    EXPECT_LT(Distance(dad->Position(), Vec2(2, 0)), 0.03f);
    EXPECT_EQ(FindObject("Second")->Parent().Get(), dad.Get());
    EXPECT_LT(Distance(FindObject("First")->Position(), Vec2(2, 0)), 0.03f);
}

// A press that a locked item refuses is no drag, so its release judges nothing either: judged again, a locked
// item would leave its target for a free one nearby.
TEST_F(Teasers, ALockedItemIsNotJudgedAgainWhenItIsPressedAndLetGo) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {use: area, size: 0.3, each: [{name: First, at: [0, 0]}, {name: Second, at: [0.45, 0]}]}
  - {name: Item, at: [0, -2], BoxCollider: {size: 0.3}, NV_ItemChildMoving: {listDesP: [First, Second]}})");
    const Ref<Object> item = FindObject("Item");
    Play("drag Item First\nwait 0.5");
    // The rest says something only if the item has settled in First, so the test stops here when
    // it has not.
    ASSERT_EQ(item->Parent().Get(), FindObject("First").Get());
    Play("tap Item\nwait 0.5");
    EXPECT_EQ(item->Parent().Get(), FindObject("First").Get());
    EXPECT_EQ(item->Position(), Vec2());
}

// A level places the home of a thing that goes back: its parent, or the `DP` that it is given.
TEST_F(Teasers, AThingLetGoGoesBackToItsParentOrToItsGivenHome) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Shelf, at: [1, 1], children: [{name: Cup, at: [0.5, 0], BoxCollider: {size: 0.5}, MovableItem: {stayDefault: true}}]}
  - {name: Mark, at: [-1, -1]}
  - {name: Jar, at: [0, -2], BoxCollider: {size: 0.5}, MovableItem: {stayDefault: true, DP: Mark}})");
    Play("drag Cup 2,-3\ndrag Jar 2,-3\nwait 0.2");
    // The parent's own place is the target, not the spot the cup started from, which was (1.5, 1).
    EXPECT_EQ(FindObject("Cup")->Position(), Vec2(1, 1));
    // The jar started at (0, -2) and was dropped elsewhere, so only its given home explains this
    // place.
    EXPECT_EQ(FindObject("Jar")->Position(), Vec2(-1, -1));
}

using DragProps = TeaserFixture;

TEST_F(DragProps, ABoxNeverFallsIntoOneThatItHolds) {
    Open("IQ", R"(
  - use: nesting_box
    width: 1
    color: "#ffffff"
    front: 2
    back: 1
    others: [Big, Small]
    each: [{name: Big, at: [-2, 0], room: 2, capacity: 1}, {name: Small, at: [2, 0], room: 1, capacity: 2}])");
    // Once Small is inside, it travels under Big for the whole second drag. As `others` names both
    // boxes, Big would find Small at any drop; it must ignore it and go back to its place.
    Play("drag Small Big\nwait 0.5\ndrag Big 0,0");
    EXPECT_EQ(FindObject("Small")->Parent().Get(), FindObject("Big").Get());
    EXPECT_EQ(FindObject("Big")->Position(), Vec2(-2, 0));
}

TEST_F(DragProps, AWeightLeavesItsOldPanAndOustsTheOneInItsNewPan) {
    Play("level IQ:117\nwait 1\ndrag Pig RightPan\ndrag Elephant RightPan\nwait 2");
    EXPECT_EQ(FindObject("LeftPan")->ChildCount(), 0);
    // The pig was put here first, and the elephant's arrival must push it out, so the elephant is
    // the only child left.
    EXPECT_EQ(FindObject("RightPan")->Children(), List<Ref<Object>>{FindObject("Elephant")});
    EXPECT_EQ(Results(), "");
}

TEST_F(DragProps, AThingHeldByTouchEndsUnderTheLastFingerAndAnyLiftLetsItGo) {
    Open("IQ", R"(
  - {name: Host, N12: {}}
  - {name: Lid, BoxCollider: {size: 1}, MovableItemWithTouch: {stayDefault: true}})");
    const Ref<Object> lid = FindObject("Lid");
    // The second finger lands at (0, 2), where the first has carried the lid, and takes it over
    // from there: one unit to the right ends at (1, 2).
    Play("finger 1 down 0,0\nfinger 1 move 0,2\nfinger 2 down 0,2\nfinger 2 move 1,2\nwait 0.1");
    EXPECT_LT(Distance(lid->Position(), Vec2(1, 2)), 0.03f);
    Play("finger 1 up\nwait 0.1");
    // The second finger is still down and was the one leading, yet lifting the first is enough to
    // send the lid back to its start.
    EXPECT_EQ(lid->Position(), Vec2());
    Play("finger 2 move 0,0\nfinger 2 move 2,0\nfinger 2 up");  // A finger that did not land on it moves
                                                                // nothing.
    EXPECT_EQ(lid->Position(), Vec2());
}

}  // namespace
}  // namespace bw
