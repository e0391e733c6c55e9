// The acted stories at the moments between their rules: early results, second taps, odd devices.

#include <algorithm>

#include "iqkit/input/drag_item.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

class StoryMoments : public TeaserFixture {};

// The sign put up before the opening has won. The opening's end opens play again, but the sign is not taken
// up again: a finger on it holds nothing.
TEST_F(StoryMoments, TheSignIsNotTakenAgainAfterAnEarlyWin) {
    Play("level IQ:33\nwait 0.2\ntap Melon\nwait 1.3\nfinger 0 down Melon\nwait 0.1");
    EXPECT_FALSE(FindObject("Melon")->GetComponent<DragItem>()->isBeingHeld());
    Play("finger 0 up\nwait 3");
    EXPECT_EQ(Results(), "W");
}

// Taken again while it glides back to the shelf, a thing ends in the cart once both glides are over.
TEST_F(StoryMoments, AThingTakenAgainOnItsWayBackEndsInTheCart) {
    Play("level IQ:78\nwait 1\ntap Sweet\nwait 1.2\ntap Sweet\nwait 0.3\ntap Sweet\nwait 1.5");
    EXPECT_EQ(FindObject("Sweet")->Parent(), FindObject("Bottom"));
    EXPECT_LT(Distance(FindObject("Sweet")->Position(), FindObject("Bottom")->Position()), 1e-3f);
}

// A release under the hint is not heard, so the peel still counts as held; another finger takes it up again,
// also one that the phone tells apart from the first because a third is down.
TEST_F(StoryMoments, ThePeelLetGoUnderTheHintIsTakenUpAgain) {
    Play(R"(pref int Hint40_Xmas 1
            level Xmas:40
            wait 1
            finger 1 down Banana
            finger 1 move Banana@0,-0.5
            tap GameUI/ShowHint
            until MessagePanel/Ok
            finger 1 up
            tap MessagePanel/Ok
            until hidden MessagePanel
            finger 3 down 0,2
            finger 2 down Banana
            finger 2 move Banana@0.8,0)");
    const Vec2 before = FindObject("Banana")->Position();
    Play("finger 2 move Banana@0.8,0\nwait 0.1");
    EXPECT_GT(FindObject("Banana")->Position().x, before.x + 0.4f);
    Play("finger 2 up\nfinger 3 up");
}

// A shake with nobody held loses, and the detector stays on: later shakes are still seen, though the story
// stands still.
TEST_F(StoryMoments, AShakeWithoutHoldingLeavesTheDetectorOn) {
    Play("level IQ:18\nwait 1\nshake\nwait 1");
    ASSERT_EQ(Results(), "L");
    const auto lines = static_cast<std::ptrdiff_t>(playtest.log.size());
    Play("shake\nwait 1");
    EXPECT_TRUE(std::any_of(playtest.log.begin() + lines, playtest.log.end(), [](const std::string& line) {
        return line.find("Shake event detected") != std::string::npos;
    }));
    EXPECT_EQ(Results(), "L");
}

}  // namespace
}  // namespace bw
