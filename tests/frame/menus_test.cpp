/*
 * Plays the home screen, the level lists and the popups through script lines, and checks which
 * level starts, how many starts were counted and what the screen says. Most tests first set the
 * campaign's progress, since that decides which levels, modes and packs are open. The helpers wait
 * for a button or panel to show before they go on, so a script does not tap into a screen that is
 * still changing. The count of starts is what tells a single start from a doubled one when both
 * would look alike.
 */
#include "driver/target.h"
#include "engine/render/text_drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "frame/menus/challenge_popups.h"
#include "frame/menus/level_button.h"
#include "frame/sound/sound_manager.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

class MenusTest : public FrameFixture {
protected:
    // Waits for the button before the tap and for the panel after it, so the next script line can
    // rely on the panel being shown.
    void Open(const std::string& button, const std::string& panel) {
        Play(fmt::format("until {0}\n tap {0}\n until {1}", button, panel));
    }
    void Dismiss(const std::string& panel) { Play(fmt::format("tap {0}/Close\n until hidden {0}", panel)); }

    /// Two taps on the same spot, as quickly as a hand can.
    void DoubleTap(const std::string& button) {
        // The point is found once, before either tap. Both taps are queued before the script runs
        // on, so the second lands on the same spot even if the first has already changed what lies
        // there.
        const Vec2 point = PressPoint(*FindShown(button));
        for (int tap = 0; tap < 2; ++tap) playtest.devices.input.Tap(point.x, point.y);
        Play("wait 3");
    }

    /// Every text of the screen fits its box, and every button of it takes presses.
    static void ExpectUsable(const std::string& screen) {
        // The search covers the whole tree under the screen, and each failure names the object's
        // path, as one call checks many texts and buttons.
        const Ref<Object> root = FindShown(screen);
        for (const TextDrawable* text : root->GetComponentsInChildren<TextDrawable>()) {
            EXPECT_TRUE(text->Fits() && text->Layout().missing.empty())
                << text->Owner().Path() << ": " << text->text;
        }
        for (const Button* button : root->GetComponentsInChildren<Button>()) {
            EXPECT_TRUE(Ui::PressReaches(button->Owner())) << button->Owner().Path();
        }
    }
};

TEST_F(MenusTest, ADoubleTapStartsOneLevel) {
    // With 46 levels cleared the campaign stands at 47. Its list pages by 20, so it opens at 41 to
    // 60 and the third slot is level 43.
    const struct {
        const char* opener;
        const char* button;
        const char* level;
    } kCases[] = {
        {nullptr, "Home/PlayNow", "Block:47"},
        {nullptr, "Home/PlayIQMode0", "IQ:1"},
        {"Home/Levels", "LevelSelectPanel/Slot3", "Block:43"},
        {"Home/Gold", "LevelChallengePanel/Slot1", "Gold:1"},
        {"Home/Xmas", "LevelChallengePanel/PlayNormalLevel", "Block:47"},
    };
    ClearCampaignUpTo(46);
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.button);
        // The restart has to begin the count of starts anew, since each case expects exactly 1.
        Play("restart\n wait 1");
        if (test.opener) Open(test.opener, test.button);
        DoubleTap(test.button);
        EXPECT_EQ(Where(), test.level);
        EXPECT_EQ(Hub().levelStarts, 1);
    }
}

TEST_F(MenusTest, ADoubleTapOnTheNewModePopupSkipsNoLevel) {
    ClearCampaignUpTo(15);
    Win("Block:16");
    // A back key pressed as soon as the popup shows must not close it, or the taps below would
    // have no button to hit.
    Play("until NewChallengePanel\n key back\n wait 1\n expect shown NewChallengePanel");
    DoubleTap("NewChallengePanel/ContinueNormalMode");
    EXPECT_EQ(Where(), "Block:17");
    // Winning level 16 was the first start and the popup's button the second. A third would mean
    // that the second tap had gone on to another level.
    EXPECT_EQ(Hub().levelStarts, 2);
}

TEST_F(MenusTest, ANewModeLeadsThroughItsOpenLevelsAndBackToTheCampaign) {
    ClearCampaignUpTo(15);
    // The campaign opens five Gold levels at this point. Starting at the fifth makes the next win
    // finish what is open, which brings up the finish popup at once.
    Play("pref int TotalUnlockedLevel_Gold 5");
    Win("Block:16");
    Play("until NewChallengePanel\n expect text NewChallengePanel/Title Treasure");
    DoubleTap("NewChallengePanel/PlayNow");
    EXPECT_EQ(Where(), "Gold:5");

    Play("tap Win\n until FinishChallengePanel\n wait 1.5\n key back\n wait 1");
    EXPECT_EQ(Where(), "Block:17");
    // The starts are Block:16, Gold:5 and Block:17; the back key on the finish popup counts as
    // going on with the campaign.
    EXPECT_EQ(Hub().levelStarts, 3);
}

// The popup names the campaign's unlocked level as stored, and goes by the hearts as stored: time's hearts
// come with the hearts popup.
TEST_F(MenusTest, AFinishedModeLeadsBackToTheCampaignByTheStoredHearts) {
    ClearCampaignUpTo(275);
    // The clock and the saved time are the same moment, so the 31 minutes added later pass the 30
    // that one heart takes.
    Play("clock 2026-03-07T14:00:00\n pref int Heart 0\n pref string LastDieTime \"3/7/2026 2:00:00 PM\"");
    Win("Gold:60");
    Play("until FinishChallengePanel");
    EXPECT_THAT(TextOf("FinishChallengePanel/PlayNormalLevel/Label"), testing::HasSubstr("Level 276"));
    // A heart is due, but no counter has given it yet.
    Play("wait 1.5\n clock +31m\n key back\n until HeartPanel");
    EXPECT_EQ(Where(), "home");
    // The one start is the won Gold level; going on without a stored heart ends at home with the
    // hearts popup and starts nothing.
    EXPECT_EQ(Hub().levelStarts, 1);
}

TEST_F(MenusTest, TheLastLevelEndsInAnOfferOfRandomOnes) {
    ClearCampaignUpTo(274);
    Win("Block:275");
    Open("ResultPanel/Next", "RandomLevelPanel");
    DoubleTap("RandomLevelPanel/PlayRandom");
    EXPECT_EQ(Hub().levelStarts, 2);
    EXPECT_TRUE(Flow().isRandom);
    EXPECT_THAT(Flow().currentLevel, testing::AllOf(testing::Ge(50), testing::Lt(275)));
}

TEST_F(MenusTest, WithoutAHeartOnlyBrainTeasersStart) {
    ClearCampaignUpTo(46);
    Play("pref int Heart 0\n boot");
    for (const char* button : {"Home/OpenHearts", "Home/PlayNow", "Home/Gold"}) {
        Open(button, "HeartPanel");
        Dismiss("HeartPanel");
    }
    // The level list itself opens without a heart; only choosing a level in it is refused. The
    // hearts popup lies over the list, so it is dismissed first.
    Open("Home/Levels", "LevelSelectPanel");
    Open("LevelSelectPanel/Slot1", "HeartPanel");
    Dismiss("HeartPanel");
    Dismiss("LevelSelectPanel");
    EXPECT_EQ(Hub().levelStarts, 0);

    Play("tap Home/PlayIQMode0\n wait 3");
    EXPECT_EQ(Where(), "IQ:1");
}

TEST_F(MenusTest, APackResumesOnlyWithinItselfAndSaysWhatUnlocksIt) {
    // A pack holds ten levels: pack 0 has 1 to 10 and pack 1 has 11 to 20. A saved level inside
    // the tapped pack is resumed, and one outside it gives the pack's first level. So 11 starts
    // pack 0 at 1, and 7 starts pack 1 at 11.
    const struct {
        int saved, pack;
        const char* level;
    } kCases[] = {{7, 0, "IQ:7"}, {10, 0, "IQ:10"}, {11, 0, "IQ:1"},
                  {0, 0, "IQ:1"}, {7, 1, "IQ:11"},  {20, 1, "IQ:20"}};
    // With 99 levels cleared, packs 0 and 1 are open while pack 2 is still shut, and its message
    // has to name 100.
    ClearCampaignUpTo(99);
    for (const auto& test : kCases) {
        Play(fmt::format("pref int TotalUnlockedLevel_IQ {}\n restart\n tap Home/PlayIQMode{}\n wait 3",
                         test.saved, test.pack));
        EXPECT_EQ(Where(), test.level) << "saved " << test.saved;
    }
    Play("restart");
    Open("Home/PlayIQMode2", "MessagePanel");
    EXPECT_THAT(TextOf("MessagePanel/Message"), testing::HasSubstr("100"));
}

TEST_F(MenusTest, TheCampaignListOpensAtThePlayersPageWrapsRoundAndRefusesLockedLevels) {
    ClearCampaignUpTo(19);
    Play("boot");
    Open("Home/Levels", "LevelSelectPanel");
    // The unlocked level is 20, the last slot of page 1. The 275 levels fill 13 pages of 20 and
    // leave 15 for page 14, so its slot 16 is hidden. The last tap is on level 21, the first of
    // page 2 and still locked.
    Play(R"(
        expect text LevelSelectPanel/PageNumber 1/14
        expect text LevelSelectPanel/Slot20 20
        tap LevelSelectPanel/Previous
        expect text LevelSelectPanel/PageNumber 14/14
        expect shown LevelSelectPanel/Slot15
        expect hidden LevelSelectPanel/Slot16
        tap LevelSelectPanel/Next
        expect text LevelSelectPanel/PageNumber 1/14
        tap LevelSelectPanel/Next
        tap LevelSelectPanel/Slot1
        until MessagePanel
        expect text MessagePanel/Message "Keep playing to unlock"
    )");
    EXPECT_EQ(Hub().levelStarts, 0);
}

// The list opens at the page of the mode's unlocked level, so one that ends a page opens at the page after.
TEST_F(MenusTest, AModeShowsItsProgressAndListsThePageOfItsUnlockedLevel) {
    // The progress shows the levels before the unlocked one, so 4 of 5 reads 03/05. The first
    // level listed is unlocked / 20 * 20 + 1 in whole numbers: 19 gives 1, 20 gives 21 and 40
    // gives 41. At 61 that would be 61, past the mode's 60 levels, so the list stays on its last
    // page at 41. The badge is shown while an open level is left to play.
    const struct {
        int campaign, unlocked;
        const char* progress;
        bool badge;
        int firstListed;
    } kCases[] = {
        {16, 4, "03/05", true, 1},     {16, 6, "05/05", false, 1},   {274, 19, "18/60", true, 1},
        {274, 20, "19/60", true, 21},  {274, 39, "38/60", true, 21}, {274, 40, "39/60", true, 41},
        {274, 61, "60/60", false, 41},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.progress);
        ClearCampaignUpTo(test.campaign);
        Play(fmt::format("pref int TotalUnlockedLevel_Gold {}\n restart", test.unlocked));
        EXPECT_EQ(TextOf("Gold/Progress"), test.progress);
        EXPECT_EQ(FindShown("Gold/Badge") != nullptr, test.badge);
        Open("Home/Gold", "LevelChallengePanel");
        // The button counts its level from zero, the table from one.
        EXPECT_EQ(FindShown("LevelChallengePanel/Slot1")->GetComponent<LevelButton>()->level + 1,
                  test.firstListed);
        // A mode's list has no page number, unlike the campaign's.
        Play("expect hidden LevelChallengePanel/PageNumber");
    }
}

TEST_F(MenusTest, LevelsThatTheCampaignHasNotOpenedStayLocked) {
    ClearCampaignUpTo(16);
    // Gold's own progress has reached level 6, but this campaign opens only five, so slot 6 is
    // listed and yet answers with a message.
    Play("pref int TotalUnlockedLevel_Gold 6\n boot");
    EXPECT_EQ(TextOf("Pikachu/Progress"), "<sprite=4>Lv.28");
    Open("Home/Pikachu", "LevelChallengePanel");
    EXPECT_THAT(TextOf("LevelChallengePanel/Condition"), testing::HasSubstr("28"));
    Play("expect hidden LevelChallengePanel/Slot1");
    Dismiss("LevelChallengePanel");

    Open("Home/Gold", "LevelChallengePanel");
    Open("LevelChallengePanel/Slot6", "MessagePanel");
    EXPECT_EQ(Hub().levelStarts, 0);
}

// Switching random levels off keeps the random play text until the home screen is set up again or the
// language changes; play then asks for the level past the last, which says that more are coming.
TEST_F(MenusTest, AFinishedCampaignOffersRandomLevelsOnlyWhileTheSwitchIsOn) {
    // Turns the switch over and ends at home. The first use turns random levels off and the second
    // turns them on again.
    const std::string flip =
        "until Home\n tap Home/Settings\n until SettingPanel\n tap SettingPanel/Randomlevel\n"
        "tap SettingPanel/Close\n until Home\n";
    ClearCampaignUpTo(275);
    Play("boot\n expect text PlayNow/Level \"Random level\"\n" + flip);
    EXPECT_EQ(TextOf("PlayNow/Level"), "Random level");
    Open("Home/PlayNow", "FinishEndlessPanel");
    // Asking to play has refreshed the text, which until then still offered a random level.
    EXPECT_EQ(TextOf("PlayNow/Level"), "Level 275 / 275");
    EXPECT_NEAR(SoundManager::Instance->musicPlayer->Volume(), 0.1f, 0.01f);
    Dismiss("FinishEndlessPanel");
    EXPECT_EQ(Hub().levelStarts, 0);

    Play(flip + "expect text PlayNow/Level \"Random level\"\n tap Home/PlayNow\n wait 3");
    EXPECT_EQ(Hub().levelStarts, 1);
    EXPECT_THAT(Flow().currentLevel, testing::AllOf(testing::Ge(150), testing::Lt(275)));

    Play("restart\n expect text PlayNow/Level \"Random level\"");
    Open("Home/Settings", "SettingPanel");
    Open("SettingPanel/Language", "LanguagePanel");
    Play("tap LanguagePanel/en");
    // Random levels are on here, yet choosing a language writes the level count.
    EXPECT_EQ(TextOf("PlayNow/Level"), "Level 275 / 275");
}

TEST_F(MenusTest, EveryMenuIsUsableInEveryLanguageAndWindowShape) {
    const platform::PixelSize kShapes[] = {{540, 960}, {540, 1200}, {1280, 720}};
    ClearCampaignUpTo(46);
    Play("pref int FirstLang 1");
    int round = 0;
    for (const char* language : {"en", "vi", "es", "gm", "in", "ita", "jp", "kr", "ru"}) {
        SCOPED_TRACE(language);
        // The shapes take turns, so a language is tried in one shape: en in the first, vi in the
        // second, es in the third, gm in the first again. The size is set before the restart so
        // that the screens are built for it.
        playtest.devices.display.size = kShapes[round++ % 3];
        Play(fmt::format("pref string Language {}\n restart", language));
        ExpectUsable("Home");
        // Hides the panel by code and waits until it is gone, because a panel left on top would
        // catch the presses meant for the next one.
        const auto check = [this](const std::string& panel) {
            Play("wait 0.4");
            ExpectUsable(panel);
            FindShown(panel)->GetComponent<Panel>()->Hide();
            Play("until hidden " + panel);
        };
        Open("Home/Settings", "SettingPanel");
        Open("SettingPanel/Language", "LanguagePanel");
        // The language panel was opened from the settings and lies over them, so it has to be
        // checked and hidden first.
        check("LanguagePanel");
        check("SettingPanel");
        Open("Home/Levels", "LevelSelectPanel");
        check("LevelSelectPanel");
        for (const char* mode : {"Home/Halloween", "Home/Xmas"}) {
            Open(mode, "LevelChallengePanel");
            check("LevelChallengePanel");
        }
        Open("Home/Shop", "ShopPanel");
        Play("tap ShopPanel/Skin7");
        check("ShopPanel");
        // These popups otherwise need a won level to come up, so they are set up directly.
        NewChallengePanel::Instance->SetUp(GameMode::Xmas);
        check("NewChallengePanel");
        FinishChallengePanel::Instance->SetUp(GameMode::Xmas);
        check("FinishChallengePanel");
        RandomLevelPanel::Instance->SetUp();
        check("RandomLevelPanel");
    }
}

}  // namespace
}  // namespace bw
