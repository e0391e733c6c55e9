// What a teaser reports, and what it must not: one mistake is one loss, and a win is reported once.

#include "driver/target.h"
#include "engine/render/world_text.h"
#include "frame/flow/game_controller.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/order/order_record.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

using TeaserResults = TeaserFixture;

constexpr const char* kChoices = R"(
  - {name: Host, N12: {canLose: true, timeWaitEndAdditional: 1}}
  - {name: Right, at: [-1, 0], BoxCollider: {size: 1}, N12_item: {levelS: Host, right: true}}
  - {name: Wrong, at: [1, 0], BoxCollider: {size: 1}, N12_item: {levelS: Host}}
  - {name: Ungated, at: [0, 2], BoxCollider: {size: 1}, EventClickableObject: {callback: [Host.Lose, Host.Win]}}
)";

// The win closes the gate, so gated mistakes are ignored; one that asks nothing costs its energy, and the win
// still follows.
TEST_F(TeaserResults, OnlyAnUngatedMistakeCountsWhileAWinPlaysOut) {
    Open("IQ", kChoices);
    Play("tap Right\ntap Wrong\ntap Ungated\ntap Right\nwait 3");
    EXPECT_EQ(Results(), "LW");
}

// Controllers leave it to their items to report a win once: a win reported again, by an item that asks
// nothing, shows the win again and plays it out again, and the level still ends once. The same holds for the
// shared hosts, a level's own controller and a story.
TEST_F(TeaserResults, EveryWinIsPlayedOutAndTheLevelEndsOnce) {
    std::string results;
    for (const char* host : {"N12", "Dae", "N13", "Level78"}) {
        SCOPED_TRACE(host);
        Open("IQ", fmt::format(R"(
  - {{name: Host, {}: {{rightChoice: Flag}}}}
  - {{name: Flag, at: [0, -2]}}
  - name: Again
    BoxCollider: {{size: 1}}
    EventClickableObject: {{callback: [Flag.SetActive(false), Host.Win]}}
    each: [{{name: Once, at: [-1, 2]}}, {{name: Twice, at: [1, 2]}}]
)",
                               host));
        Play("tap Once\nexpect shown Flag\ntap Twice\nexpect shown Flag\nwait 2");
        EXPECT_EQ(Results(), results += 'W');
    }
}

TEST_F(TeaserResults, EachMistakeCostsOneEnergyAndTheAttemptGoesOn) {
    Open("IQ", kChoices);
    const int attempts = Attempts();
    Play("hold Wrong 1\nexpect pref Energy 2\ntap Wrong\nexpect pref Energy 1\ntap Right\nwait 2");
    EXPECT_EQ(Results(), "LLW");
    EXPECT_EQ(Attempts(), attempts);
}

TEST_F(TeaserResults, AChristmasLossIsFinalAndLeadsToTheLoseScreen) {
    Play("pref int Energy 3");
    Open("Xmas", kChoices);
    Play("tap Wrong\ntap Right\nuntil ResultPanelFail/Retry\nwait 2\nexpect pref Energy 3");
    EXPECT_EQ(Results(), "L");
}

TEST_F(TeaserResults, ASolvedMiniPuzzleCannotBeLostDuringItsFlourish) {
    Play("level IQ:48\nwait 1\ntap Soda\ntap Milk\nwait 2");
    EXPECT_EQ(Results(), "W");
}

TEST_F(TeaserResults, PressesOnTheHudAndOnPopupsAreNoMisses) {
    Play(R"(level IQ:49
            until GameUI/ShowHint
            tap GameUI/ShowHint
            until MessagePanel/Ok
            tap -2.6,-3.5
            tap MessagePanel/Ok
            until hidden MessagePanel)");
    EXPECT_EQ(Results(), "");
    Play("tap Lake/Sun\ntap Shore/Sun");  // The other end of a found pair is a miss.
    EXPECT_EQ(Results(), "L");
}

TEST_F(TeaserResults, OneLiftedFingerIsOneLossHoweverManyAreHeld) {
    Play(R"(level IQ:45
            wait 1
            finger 0 down Leak1
            finger 1 down Leak2
            finger 0 up
            wait 0.5
            finger 1 up
            wait 0.5)");
    EXPECT_EQ(Results(), "L");
}

TEST_F(TeaserResults, RightClicksHoldThreeThingsAtOnce) {
    using enum platform::PointerAction;
    Play("level IQ:45\nwait 1\ntap Plant\nwait 1");
    for (const char* leak : {"Leak1", "Leak2", "Leak3"}) {
        const Vec2 at = PressPoint(*FindShown(leak));
        for (const auto action : {Down, Up})
            playtest.devices.input.Push(
                platform::MouseEvent{action, platform::MouseButton::Right, at.x, at.y});
        Play("wait 0.5");
    }
    Play("wait 1");
    EXPECT_EQ(Results(), "W");
}

TEST_F(TeaserResults, AFingerLiftedUnderAPopupHoldsNothing) {
    Play(R"(pref int Hint32_Xmas 1
            level Xmas:32
            wait 1
            finger 1 down Left
            finger 2 down GameUI/ShowHint
            finger 2 up
            until MessagePanel/Ok
            finger 1 up
            tap MessagePanel/Ok
            until hidden MessagePanel
            hold Right 0.5
            wait 2)");
    EXPECT_EQ(Results(), "");
}

TEST_F(TeaserResults, APickedThingCountsOnce) {
    Play("level IQ:46\nwait 1\nrepeat 6 tap Sheep1\nwait 2");
    EXPECT_EQ(Results(), "");
    Play("play win");
}

TEST_F(TeaserResults, AWrongPairRestartsTheLevelUnlessTheLossWasFinal) {
    Play("pref int Energy 2\nlevel IQ:37\nwait 1");
    const int attempts = Attempts();
    Play("tap Tiger\ntap Cat\nwait 1\nexpect shown Tiger");
    EXPECT_EQ(Attempts(), attempts + 1);
    Play("tap Tiger\ntap Cat\nuntil LevelRewindPanel");
    EXPECT_EQ(Attempts(), attempts + 1);
}

TEST_F(TeaserResults, TapsPastTheLastOrderMarkAreIgnored) {
    Open("IQ", R"(
  - name: Host
    N12: {canLose: true}
    NV_ClickOrder: {levelS: Host, AnsRequire: aa, canChooseAgain: true, canLose: true, lisrOrderText: [Mark1, Mark2]}
    NV19: {itemCount: 2, listOrderText: [Mark1, Mark2]}
  - {use: order_mark, each: [{text: 1}, {text: 2}]}
  - {name: Letter, BoxCollider: {size: 1}, NV_OrderToClick: {Controller: Host, order: a}}
  - {name: Submit, at: [0, -2], BoxCollider: {size: 1}, TapDoSth: {myEvent: Host.NV_ClickOrder.Check}}
)");
    NV19& record = *FindComponent<NV19>();
    EXPECT_EQ(record.Get(7, {}), -1);
    EXPECT_EQ(record.Get(8, {}), 7);
    record.Get(9, {});
    EXPECT_THAT(record.listInt, testing::ElementsAre(7, 8));

    Play("repeat 4 tap Letter\ntap Submit\nwait 1");
    EXPECT_EQ(Results(), "W");
}

// The countdown of a puzzle to memorise is the game's own words in every language.
TEST_F(TeaserResults, TheMemorisingCountdownReadsTheSameInEveryLanguage) {
    Play("pref string Language vi\nlevel IQ:35\nwait 0.5");
    const std::string text = FindObject("Countdown")->GetComponent<WorldText>()->text;
    EXPECT_TRUE(text.starts_with("Start in: ")) << text;
}

TEST_F(TeaserResults, MemoryCardsTurnBackAfterAMismatchButASlowMatchCounts) {
    Play(R"(level Xmas:38
            until hidden Countdown
            tap Gift1
            tap Sock1
            expect shown Gift1/Cover
            expect hidden Sock1/Cover
            wait 1.5
            expect shown Sock1/Cover

            tap Bell1
            wait 2
            expect shown Bell1/Cover
            tap Bell2
            wait 2
            expect hidden Bell1/Cover
            expect hidden Bell2/Cover)");
}

TEST_F(TeaserResults, ShortHoldsDoNotAddUp) {
    Play("level IQ:47\nwait 1\nrepeat 3 hold Nose 1\nwait 2");
    EXPECT_EQ(Results(), "");
}

TEST_F(TeaserResults, AJigsawPieceMustBeNearItsPlaceAndStillBeThere) {
    Play(R"(level Xmas:6
            wait 1
            drag Belly -0.8,-0.55
            drag Moon -0.8,0.5
            drag Nose -0.85,0.45
            drag Belly -1.3,-0.55
            drag Hat -0.8,1.28
            wait 2)");
    EXPECT_EQ(Results(), "");
    Play("drag Belly -1.1,-0.55\nwait 2");
    EXPECT_EQ(Results(), "W");
}

// The ripple is switched at each set-up by its mode; leaving for the home screen leaves it as the level had
// it.
TEST_F(TeaserResults, TheTapRippleChangesOnlyAtASetUp) {
    Open("IQ", kChoices);
    const auto rippleShown = [] { return TapEffect::instance->Owner().IsActive(); };
    EXPECT_TRUE(rippleShown());
    GameController::Instance->Close();
    Play("wait 1");
    EXPECT_TRUE(rippleShown());
    Play("level Block:1\nwait 1");
    EXPECT_FALSE(rippleShown());
}

}  // namespace
}  // namespace bw
