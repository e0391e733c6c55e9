/*
 * Drives the settings panel through play scripts, from the home screen and as the pause menu of a
 * running level. A script acts on the app, and the checks then read saved prefs, shown objects,
 * the log, hub events or the game clock. Prefs outlive the script step "restart", so several tests
 * save a value, restart and look at what the next start makes of it. Whatever a start-up reads has
 * to be in place before the boot or restart that should see it.
 */
#include "driver/target.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/menus/setting_panel.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

class SettingsTest : public FrameFixture {
protected:
    // Plays "boot" itself, so anything that start-up should see must be set before the call. The
    // last step waits for the panel, which lets a test tap its buttons right away.
    void OpenFromHome() { Play("boot\n until Home\n tap Home/Settings\n until SettingPanel"); }
};

TEST_F(SettingsTest, EverySwitchIsSavedAndShownAfterARestart) {
    const struct {
        const char* button;
        const char* key;
        // The value expected after one tap, so it is the opposite of the default: four switches
        // start on and LowSettings starts off.
        bool flipped;
    } kSwitches[] = {{"Sound", "SoundOn", false},
                     {"Music", "MusicOn", false},
                     {"Vibration", "Vibration", false},
                     {"Randomlevel", "RandomLevel", false},
                     {"LowSettings", "LowSettings", true}};
    OpenFromHome();
    for (const auto& test : kSwitches) {
        // The format {:d} writes the bool as 0 or 1, as the pref is stored: the first round
        // expects "pref SoundOn 0", the last "pref LowSettings 1".
        Play(fmt::format("tap SettingPanel/{}\n expect pref {} {:d}", test.button, test.key, test.flipped));
    }
    Play("restart");
    OpenFromHome();
    for (const auto& test : kSwitches) {
        // Both pictures are checked, because a switch that showed the two at once, or neither,
        // would pass a check of one alone.
        EXPECT_EQ(FindShown(fmt::format("{}/WhenOn", test.button)) != nullptr, test.flipped) << test.button;
        EXPECT_EQ(FindShown(fmt::format("{}/WhenOff", test.button)) != nullptr, !test.flipped) << test.button;
    }
}

TEST_F(SettingsTest, AnOldSystemStartsWithLowGraphicsOnlyTheFirstTime) {
    for (const char* old : {"Phone OS 5.1 / API-22", "OS 4.4.2", "4.0"}) EXPECT_TRUE(IsOldSystem(old)) << old;
    // Whole version numbers only: 14.1 holds "4.1" and 4.19 holds "4.1" too, yet neither system is old.
    for (const char* recent :
         {"OS 14.1", "OS 15.0", "iOS 15.1", "Kernel 4.19", "Kernel 5.10", "Kernel 6.5.0", "OS 5.3", ""}) {
        EXPECT_FALSE(IsOldSystem(recent)) << recent;
    }

    // Set ahead of OpenFromHome, since the boot in there is the first start that this system sees.
    playtest.devices.host.systemDescription = "Phone OS 5.1";
    OpenFromHome();
    EXPECT_EQ(Screen::RenderScale(), 0.5f);
    int changes = 0;
    SettingPanel::onChangedListener->Add(&Flow(), [&] { ++changes; });
    Play("tap SettingPanel/LowSettings");
    // One tap has to reach the listener once; a count of 2 would mean that a single change is
    // announced twice.
    EXPECT_EQ(changes, 1);
    Play("restart");
    // The host still describes itself as the old system, yet the scale is 1 and not 0.5: the tap
    // turned low graphics off, and the saved choice wins over the system from then on.
    EXPECT_EQ(Screen::RenderScale(), 1);
}

TEST_F(SettingsTest, AsThePauseMenuItStopsTheClockAndLeadsHome) {
    Play("boot");
    // Set after the boot, on the controller that is then current. The jump tests need it too, and
    // the one that restarts sets it again each time.
    Controller::Instance->isTest = true;
    Play("level Block:3\n until GameUI/OpenPause\n tap GameUI/OpenPause\n until SettingPanel");
    const double paused = Time::Now();
    Play("wait 1");
    // Exact equality is meant: the script waits a second, but the game clock must not move at all
    // behind the pause menu.
    EXPECT_EQ(Time::Now(), paused);
    EXPECT_FALSE(Flow().canDrawPin);

    Play("tap SettingPanel/ToHome\n until Home");
    EXPECT_EQ(Where(), "home");
    // Leaving by the home button has to undo the pause. A scale left at 0 would keep game time
    // standing still on the home screen.
    EXPECT_EQ(Time::Scale(), 1);
}

// The interface switches to the saved language once as it starts; the loading screen only reads ahead.
TEST_F(SettingsTest, TheSavedLanguageIsSwitchedToOnceAtStartUp) {
    // These prefs are written after the first boot has finished, so it is the restart below that
    // starts with them.
    Play("boot\n until Home\n pref int FirstLang 1\n pref string Language jp");
    // The log runs on across the restart. Reading from this mark leaves out what the first boot
    // wrote.
    const size_t before = playtest.log.size();
    Play("restart\n until Home");
    std::vector<std::string> switches;
    for (size_t i = before; i < playtest.log.size(); ++i)
        if (playtest.log[i].starts_with("SWICH")) switches.push_back(playtest.log[i]);
    // The match is exact, so no switch at all, a second one, or one to another language first
    // would fail. The prefix is spelled as the log has it.
    EXPECT_THAT(switches, testing::ElementsAre("SWICH jp"));
}

// A saved code without texts is shown as it is saved, beside the flag that was there, marks no language, and
// the texts fall back to the first; a choice marks itself.
TEST_F(SettingsTest, AnUnknownSavedLanguageFallsBackAndTheChosenOneIsMarked) {
    Play("pref int FirstLang 1\n pref string Language cn");
    OpenFromHome();
    Play("expect log \"Can not find language [cn]\"");
    Play("expect text SettingPanel/Code CN\n tap SettingPanel/Language\n until LanguagePanel");
    EXPECT_EQ(FindShown("SettingPanel/Flag")->GetComponent<Image>()->sprite.Name(), "flags/en");
    // Reads the colour anew at each call, so it needs the language panel on screen with a row
    // named after the code.
    const auto colorOf = [](const std::string& code) {
        return FindShown("LanguagePanel/" + code)->GetComponentInChildren<Text>()->color;
    };
    // The colour of "en" serves as the measure. The eight other rows equal to it show that no row
    // stands out, without naming a colour here.
    const Color unmarked = colorOf("en");
    for (const char* code : {"vi", "es", "gm", "in", "ita", "jp", "kr", "ru"})
        EXPECT_EQ(colorOf(code), unmarked);

    Play("tap LanguagePanel/ru");
    EXPECT_NE(colorOf("ru"), unmarked);
    EXPECT_EQ(colorOf("en"), unmarked);
    // Other events may lie between or around these two, and their order is not checked.
    EXPECT_THAT(Hub().events, testing::IsSupersetOf({"Panel_LanguageOpen", "Panel_LanguageSwitch_ru"}));
}

TEST_F(SettingsTest, TheFlagIsTheSavedLanguagesFromTheFirstOpening) {
    Play("pref int FirstLang 1\n pref string Language ru");
    OpenFromHome();
    Play("expect text SettingPanel/Code RU");
    EXPECT_EQ(FindShown("SettingPanel/Flag")->GetComponent<Image>()->sprite.Name(), "flags/ru");
}

TEST_F(SettingsTest, OnlyDevelopersCanJumpAndANumberWithoutALevelGoesHomeWithAMessage) {
    OpenFromHome();
    // No isTest has been set in this run yet, so the button for jumping must not be there.
    Play("expect hidden SettingPanel/Apply");

    // "x" is no number and 99999999999 is beyond a 32-bit int, and both lead home silently. -3 and
    // 276 are readable numbers without a level, so they lead home with a message. 42 exists and
    // starts in Block, the mode used when none is being played.
    const struct {
        const char* typed;
        const char* place;
        bool message;
    } kCases[] = {{"x", "home", false},
                  {"99999999999", "home", false},
                  {"-3", "home", true},
                  {"276", "home", true},
                  {"42", "Block:42", false}};
    for (const auto& test : kCases) {
        // Each case gets a fresh start, so that a message or a level left by the case before
        // cannot decide this one.
        Play("restart");
        Controller::Instance->isTest = true;
        OpenFromHome();
        Play(fmt::format("tap SettingPanel/LevelField\n type {}\n tap SettingPanel/Apply\n wait 1",
                         test.typed));
        EXPECT_EQ(Where(), test.place) << test.typed;
        EXPECT_EQ(FindShown("MessagePanel") != nullptr, test.message) << test.typed;
        // The panel closes and the clock runs in all five cases, also when the typed text leads
        // nowhere.
        EXPECT_FALSE(FindShown("SettingPanel"));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// From the home screen a typed number starts a Block level; here Gold:3 is being played, so typing
// 5 has to give Gold:5. The jump also ends the pause, hence the checks of the time scale and of
// canDrawPin, which is false while the menu is open.
TEST_F(SettingsTest, TheJumpFromThePauseMenuStartsTheLevelOfTheModeBeingPlayed) {
    Play("boot");
    Controller::Instance->isTest = true;
    Play("level Gold:3\n until GameUI/OpenPause\n tap GameUI/OpenPause\n until SettingPanel");
    Play("tap SettingPanel/LevelField\n type 5\n tap SettingPanel/Apply\n wait 1");
    EXPECT_EQ(Where(), "Gold:5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Flow().canDrawPin);
}

}  // namespace
}  // namespace bw
