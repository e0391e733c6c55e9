/*
 * Plays levels to their end and checks the screens around them: the controls and strip during
 * play, the result and lose screens, the popups and the camera. Tests mix script lines with direct
 * calls on the panels, and the waits between them matter, because many checks ask what holds
 * partway through an animation. Videos end only when a test calls EndVideo, so it decides whether
 * the reward was earned. Where chance or a queue decides how often something happens, the test
 * loops until the screen shows the state it needs.
 */
#include "driver/target.h"
#include "engine/animation/rig.h"
#include "engine/content/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/time_counter.h"
#include "frame/effects/effect_manager.h"
#include "frame/menus/home.h"
#include "frame/popups/continue_panel.h"
#include "frame/popups/message_panel.h"
#include "frame/popups/panel_manager.h"
#include "frame/popups/quit_panel.h"
#include "frame/screens/game_ui.h"
#include "frame/screens/progress_strip.h"
#include "frame/screens/result_panel.h"
#include "frame/screens/result_panel_fail.h"
#include "frame/view/black_screen_effect.h"
#include "frame/view/camera_shake.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;

class ScreensTest : public FrameFixture {};

TEST_F(ScreensTest, EachModeGetsItsOwnControls) {
    // The names stand in the order in which the loop below looks for them, because the two are
    // compared as one string.
    const std::pair<const char*, const char*> kShown[] = {
        {"Block:1", "Skip Heart OpenHearts ProgressStrip OpenPause"},
        {"Gold:1", "Skip OpenPause"},
        {"Pikachu:1", "OpenPause"},
        {"Halloween:1", "Skip Heart OpenPause"},
        {"Xmas:1", "Skip ShowHint Snow OpenPause"},
        {"IQ:1", "Skip ShowHint Energy Question OpenPause"},
    };
    for (const auto& [level, expected] : kShown) {
        Play(fmt::format("level {}\n until GameUI/ToHome\n until GameUI/Retry", level));
        std::string shown;
        // Scrollbar is in no expected list, so it is looked for only to show that it stays hidden.
        for (const std::string name : {"Skip", "ShowHint", "Heart", "Energy", "OpenHearts", "ProgressStrip",
                                       "Snow", "Question", "OpenPause", "Scrollbar"}) {
            if (FindShown("GameUI/" + name)) shown += (shown.empty() ? "" : " ") + name;
        }
        EXPECT_EQ(shown, expected) << level;
    }
    // Outside developer mode the pause button leads home.
    Play("tap GameUI/OpenPause\n until Home\n expect hidden SettingPanel");
    EXPECT_EQ(Where(), "home");
}

// The mark of the campaign's last level is left as the level before had it, so on that level none pulses.
TEST_F(ScreensTest, TheStripMarksTheCurrentLevelAndLeavesTheLastLevelsMarkAsItWas) {
    // The strip shows the campaign five levels at a time and the place is (level - 1) % 5: level 6
    // gives 0, 273 gives 2 and 275 gives 4. Five marks have four gaps, so each place fills a
    // quarter of the bar. A highlight of -1 matches no mark.
    const struct {
        int level, place, highlighted;
        const char* icon;
    } kCases[] = {{6, 0, 0, "goals/chest"}, {273, 2, 2, "goals/chest"}, {275, 4, -1, "goals/princess"}};
    for (const auto& test : kCases) {
        Play(fmt::format("level Block:{}", test.level));
        const ProgressStrip& strip = *GameUI::Instance->progress;
        EXPECT_EQ(strip.progressBar->fillAmount, 0.25f * test.place);
        EXPECT_EQ(strip.marks[test.place]->icon->sprite.Name(), test.icon);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(strip.marks[i]->highlight->IsShown(), i == test.highlighted) << test.level;
            EXPECT_EQ(strip.marks[i]->tick->IsShown(), i < test.place) << test.level;
        }
    }
}

TEST_F(ScreensTest, AHintIsPaidForOnceAndKept) {
    Play("level Xmas:1\n tap GameUI/ShowHint");
    // A video that was not watched to its end gives no hint; only the second call pays for it.
    Hub().EndVideo(false);
    Play("expect hidden MessagePanel");
    Hub().EndVideo(true);
    Play(
        "expect shown MessagePanel\n restart\n level Xmas:1\n tap GameUI/ShowHint\n expect shown "
        "MessagePanel");
    // The restart began the count anew, so zero shows that the kept hint came up without another
    // video.
    EXPECT_EQ(Hub().videos, 0);
    // The hint is stored for its own mode: level 1 of another mode has none.
    EXPECT_FALSE(PrefInfo::IsHint(1, GameMode::IQ));
}

TEST_F(ScreensTest, TheResultCountsUpAndItsCoinsCanBeDoubledOnce) {
    // Level 2 already has its best result, so winning it again leaves the IQ as it is. The number
    // is cut and not rounded: 91.256 shows as 91.25.
    Play("boot\n pref float IQ 91.256\n pref string Stats_2_Block 31");
    do {
        // Not every win offers the big button, so the level is won until one does. The coins are
        // reset each time so that the final 4 comes from the last win alone.
        Play("pref int Coin 0");
        Win("Block:2");
    } while (!ResultPanel::Instance->adBig->IsActive());
    Play("wait 3\n tap ResultPanel/MultiplyCoin");
    EXPECT_EQ(TextOf("Score/Count"), "IQ: 91.25");
    Hub().EndVideo(true);
    // The second tap comes while the coins still fly. It must start no video, which the count of 1
    // below shows.
    Play(
        "wait 0.2\n expect shown FlyingCoin\n tap ResultPanel/MultiplyCoin\n wait 2\n expect hidden "
        "FlyingCoin");
    EXPECT_EQ(Hub().videos, 1);
    EXPECT_EQ(TextOf("Earned/Count"), "+4");
    EXPECT_EQ(TextOf("ResultPanel/CoinPanel/Count"), "4");
}

TEST_F(ScreensTest, TheIQCountEndsOnItsScoreHoweverLarge) {
    // A float cannot take a tenth of the rest near such scores, which once left the count running for good.
    for (const auto& [score, shown] : {std::pair{"1e7", "IQ: 1e+07"}, {"25000000", "IQ: 2.5e+07"}}) {
        Play(fmt::format("boot\n pref float IQ {}", score));
        Win("Block:2");
        Play("wait 4");
        EXPECT_EQ(TextOf("Score/Count"), shown);
        Play("restart");
    }
}

// The confetti runs its course: closing the result screen ends its coins, not its fireworks.
TEST_F(ScreensTest, TheResultLeavesItsConfettiToFallWhenItCloses) {
    // Counts the living particles of both groups of fireworks.
    const auto flying = [] {
        int particles = 0;
        for (const auto* group : {&EffectManager::Instance->fireworks, &EffectManager::Instance->fireworks2})
            for (const Ref<ParticleSystem>& system : *group) particles += system->ParticleCount();
        return particles;
    };
    Win("Block:10");
    Play("wait 1");
    // Without this, the check after the close could fail for fireworks that had never started.
    ASSERT_GT(flying(), 0);
    // The rating popup follows the result of level 10, so once it shows, the result screen has
    // been left.
    Play("tap ResultPanel/Next\n until RatePanel");
    EXPECT_GT(flying(), 0);
}

TEST_F(ScreensTest, TheResultPointsToLevelsThatHaveJustOpened) {
    ClearCampaignUpTo(21);
    // Gold stands at 6, and winning level 22 opens more of its levels, so the result screen has a
    // button that leads straight to Gold:6.
    Play("pref int TotalUnlockedLevel_Gold 6");
    Win("Block:22");
    Play("tap ResultPanel/PlayChallengeMode\n wait 1");
    EXPECT_EQ(Where(), "Gold:6");

    // Going back to the campaign from a Gold win needs a heart; with none stored the player lands
    // at home with the hearts popup.
    Play("pref int Heart 0\n tap Win\n until ResultPanel/PlayNormalMode\n tap ResultPanel/PlayNormalMode");
    Play("until HeartPanel/GetHeart");
    EXPECT_EQ(Where(), "home");

    // With Gold already at 11 the same win has nothing to point to.
    Play("pref int TotalUnlockedLevel_Gold 11");
    Win("Block:22");
    Play("expect hidden ResultPanel/PlayChallengeMode");
}

TEST_F(ScreensTest, TheHeroWearsASkinThatExists) {
    ClearCampaignUpTo(40);
    // A saved skin that does not exist falls back to 0, and Halloween dresses the hero in 3
    // whatever is saved.
    for (const auto& [saved, level, worn] :
         {std::tuple{5, "Block:1", "5"}, {99, "Block:1", "0"}, {5, "Halloween:1", "3"}}) {
        Play(fmt::format("pref int Skin0 {}", saved));
        Win(level);
        EXPECT_EQ(ResultPanel::Instance->torvikAnim->skin, worn);
    }
}

// The lose screen turns the hero as he stood in any mode; the result screen only in the campaign.
TEST_F(ScreensTest, TheEndScreensTurnTheHeroAsHeStood) {
    const struct {
        const char* level;
        const char* ending;
        bool turned;
    } kCases[] = {{"Block:1", "Win", true}, {"Gold:1", "Win", false}, {"Gold:1", "Fail", true}};
    ClearCampaignUpTo(40);
    for (const auto& test : kCases) {
        Play(fmt::format("level {}", test.level));
        // A negative width mirrors the hero, which is how the end screens know which way he stood.
        CurrentMap()->torvik->Owner().SetLocalScale({-1, 1});
        Play(fmt::format("tap {}\n wait 2", test.ending));
        // The cast gives both branches the type EndScreen, as neither panel converts to the other.
        // The text is compared as a std::string because two plain literals would compare by
        // address.
        const EndScreen& screen = test.ending == std::string("Win")
                                      ? static_cast<EndScreen&>(*ResultPanel::Instance)
                                      : *ResultPanelFail::Instance;
        ASSERT_TRUE(screen.IsShown()) << test.level << " " << test.ending;
        EXPECT_EQ(screen.torvikAnim->flipX, test.turned) << test.level << " " << test.ending;
    }
}

TEST_F(ScreensTest, MessagesWaitTheirTurnAndClosePlayMeanwhile) {
    Play("level Block:1");
    // The three calls come at once, and only the first message shows; the others wait in a queue.
    for (const char* text : {"one", "two", "three"}) MessagePanel::Instance->SetUp(text);
    List<std::string> read;
    while (MessagePanel::Instance->IsShown()) {
        // Drawing has to stay off between two messages too, not just while the first is open.
        EXPECT_FALSE(Flow().canDrawPin);
        read.push_back(TextOf("MessagePanel/Message"));
        // The second tap falls on a message that is already closing, and must not skip the one
        // that follows.
        Play("until MessagePanel/Ok\n repeat 2 tap MessagePanel/Ok\n wait 0.3");
    }
    EXPECT_THAT(read, ElementsAre("one", "two", "three"));
    EXPECT_TRUE(Flow().canDrawPin);
}

TEST_F(ScreensTest, TheBackKeyClosesTheTopPopupOnceItIsArmed) {
    Play("boot\n key back");
    QuitPanel::Instance->Show();
    // Counted from the quit popup, the message comes at 0.8 seconds, the first back key at 0.9 and
    // the second at 1.2. Only the second lies past the one second, though the message is then just
    // 0.4 seconds old.
    Play("wait 0.8");
    MessagePanel::Instance->SetUp("on top");
    Play("wait 0.1\n key back\n wait 0.1\n expect shown MessagePanel");
    // The second that the quit popup waits for arms the key for the message that came after it as well.
    Play("wait 0.2\n key back\n wait 0.6\n expect hidden MessagePanel\n expect shown QuitPanel");
    Play("key back\n wait 0.6\n expect hidden QuitPanel");

    // The last argument makes a message that the back key cannot close, however long it has been
    // up.
    MessagePanel::Instance->SetUp("must be read", "Title", true);
    Play("wait 3\n key back\n wait 0.6\n expect shown MessagePanel");
}

class ShippedScreens : public GameFixture {};

TEST_F(ShippedScreens, EveryPopupClosesWithAnAnimationThatTakesItAway) {
    Play("boot\n wait 2");
    int closed = 0;
    for (const Ref<Panel>& panel : PanelManager::Instance->panels) {
        if (panel.As<GameUI>()) continue;  // The HUD goes at once, so that the result screen can follow.
        SCOPED_TRACE(panel->Owner().Path());
        panel->Show();
        Play("wait 1.5");
        ASSERT_TRUE(panel->IsOpen());
        panel->Hide();
        // So soon after the close a panel with an animation must still be shown. One without would
        // be gone already, and one whose animation never ends would fail the check after the
        // longer wait.
        Play("wait 0.05");
        EXPECT_TRUE(panel->IsShown()) << "closed without its animation";
        Play("wait 2");
        EXPECT_FALSE(panel->IsShown()) << "its animation did not end in Deactive";
        ++closed;
    }
    // Guards against a list that is empty or nearly so, with which the loop would pass without
    // testing anything.
    EXPECT_GT(closed, 20);
}

TEST_F(ScreensTest, APopupReopenedWhileClosingStays) {
    Play("boot");
    QuitPanel::Instance->Show();
    Play("until QuitPanel/Stay\n tap QuitPanel/Stay");
    // The popup counts as no longer open as soon as it starts to close, though it is still on
    // screen.
    ASSERT_FALSE(QuitPanel::Instance->IsOpen());
    // The close already under way must not take the popup away when its time is up, hence the wait
    // of a second before looking for the button.
    QuitPanel::Instance->Show();
    Play("wait 1\n until QuitPanel/Stay");

    // The home screen likewise.
    Home::Instance->Hide();
    Play("wait 0.1");
    Home::Instance->Active();
    Play("wait 1.5\n expect shown Home");
}

TEST_F(ScreensTest, EveryCloseOfAPopupSoundsEvenWhileItIsClosingAlready) {
    Play("boot");
    QuitPanel::Instance->Show();
    Play("wait 1.5");
    // Recording starts once the popup has opened, and counts only the closing sound.
    playtest.devices.audio.recording = true;
    QuitPanel::Instance->Hide();
    Play("wait 0.1");
    // The first close is still playing, so this one changes nothing on screen but has to be heard.
    QuitPanel::Instance->Hide();
    Play("wait 2\n expect hidden QuitPanel");
    int closes = 0;
    for (const auto& heard : playtest.devices.audio.heard) closes += heard.name == "interface/popup_close";
    EXPECT_EQ(closes, 2);
}

TEST_F(ScreensTest, AContinueRearmsTheMapAndCanBeDeclinedAfterAMoment) {
    Play("level Pikachu:1");
    for (const bool accepted : {true, false}) {
        // Puts the map in the state after a loss; only accepting the offer may clear the flag.
        CurrentMap()->isFinished = true;
        ContinuePanel::Instance->SetUp();
        // The button to decline is held back for about two seconds: hidden at 1.9, ready to be
        // tapped at 2.5.
        Play("wait 1.9\n expect hidden ContinuePanel/Decline\n wait 0.6");
        Play(accepted ? "tap ContinuePanel/Continue" : "tap ContinuePanel/Decline");
        if (accepted) Hub().EndVideo(true);
        Play("until hidden ContinuePanel");
        EXPECT_EQ(ContinuePanel::Instance->isContinued, accepted);
        EXPECT_EQ(CurrentMap()->isFinished, !accepted);
    }
}

TEST_F(ScreensTest, TheCameraComesBackFromEveryMove) {
    Win("Block:1");
    Play("wait 2");
    const Camera& camera = *Camera::Main();
    // The win moves the camera in on the hero and halves its view from 5 to 2.5; leaving for home
    // has to restore it at once.
    EXPECT_EQ(camera.Position(), Vec2(1, -2.25f));
    EXPECT_NEAR(camera.orthographicSize, 2.5f, 0.03f);
    Play("tap ResultPanel/ToHome");
    EXPECT_EQ(camera.orthographicSize, 5);

    CameraShake::Instance->Shake(0.2f, 0.3f);
    Play("wait 0.2");
    // The shake is still running at 0.2 seconds and has to be over, exactly at the centre, one
    // second later.
    EXPECT_NE(camera.Position(), Vec2(0, 0));
    Play("wait 1");
    EXPECT_EQ(camera.Position(), Vec2(0, 0));

    BlackScreenEffect::instance->On(1);
    Play("wait 0.5");
    // The black is full about halfway through the second given and gone by its end, so it covers
    // the screen and clears by itself.
    EXPECT_NEAR(BlackScreenEffect::instance->im->color.a, 1, 0.05f);
    Play("wait 0.6\n expect hidden Blackout");
}

TEST_F(ScreensTest, TheNewYearIsCountedDown) {
    Play("boot\n clock 2026-12-30T22:58:30");
    const auto counter =
        Instantiate("prefabs/frame/parts/new_year_counter.yaml")->GetComponent<TimeCounter>();
    // The counter fills its texts in its own update, so it needs one tick before they can be read.
    playtest.Tick();
    // From 22:58:30 on 30 December there are 1 day, 1 hour and 1 minute left, each padded to two
    // digits; the 30 seconds are not part of the string.
    EXPECT_EQ(counter->dayText->text + counter->hourText->text + counter->minuteText->text, "010101");

    // Past midnight it counts to the next New Year rather than below zero.
    Play("clock 2026-12-31T23:59:30\n wait 1.1");
    EXPECT_EQ(counter->dayText->text + counter->hourText->text + counter->minuteText->text, "000000");
    // Of the 30 seconds about 1.1 have passed, so either number is right, depending on when the
    // text was last written.
    EXPECT_THAT(counter->secondText->text, testing::AnyOf("28", "29"));
    Play("clock 2027-01-01T00:00:10\n wait 1.1");
    // Just after midnight 365 days less some 11 seconds are left: 364 days, 23 hours and 59
    // minutes.
    EXPECT_EQ(counter->dayText->text + counter->hourText->text + counter->minuteText->text, "3642359");
}

}  // namespace
}  // namespace bw
