// The acted stories at the moments between their rules: early results, second taps, odd devices.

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

}  // namespace
}  // namespace bw
