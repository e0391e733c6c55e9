/*
 * Plays the whole game by script on simulated devices and checks what its services show, schedule
 * and open. The tests prepare the device, the saved values or the files in the data folder, then
 * boot or restart so that the game starts with them. The folder and the host outlive a restart
 * within a test, which lets one script follow another on the same state.
 */
#include <fstream>

#include "driver/temp_folder.h"
#include "engine/device/prefs.h"
#include "engine/render/picture.h"
#include "frame/service_hub.h"
#include "services/backends/reminder_schedule.h"
#include "services/http_server.h"
#include "services/promotion/ad_inter_panel.h"
#include "services/promotion/cross_promote_controller.h"
#include "services/support/data_files.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ServicesInGame : public testing::Test {
protected:
    void Play(std::string_view script) { RunScript(playtest, ParseScript(script, "script")); }
    static std::vector<std::string> DueTimes() {
        // The cut keeps the month to the minute: "2026-03-07T10:20:00" becomes "03-07T10:20".
        std::vector<std::string> times;
        for (const Reminder& reminder : GetSystem<ReminderSchedule>().Pending())
            times.push_back(reminder.due.ToString().substr(5, 11));
        return times;
    }

    TempFolder folder;
    // The playtest is built from the folder and the content and `host` refers into it, so these
    // members must keep their order.
    Content content{platform::ContentFolders()};
    Playtest playtest{content, {.dataFolder = folder.Path(), .developer = true}};
    platform::SimulatedHost& host = playtest.devices.host;
};

TEST_F(ServicesInGame, RemindersAvoidTheNightAndShowOnlyInTheBackground) {
    host.systemDescription = "System 15.1";
    Play("boot\n clock 2026-03-07T01:20:00\n app pause");
    // A pause at 01:20 gives a first reminder at 10:20 the same day, then others 1, 3, 5, 7, 14,
    // 21 and 28 days after it.
    EXPECT_THAT(DueTimes(), ElementsAre("03-07T10:20", "03-08T10:20", "03-10T10:20", "03-12T10:20",
                                        "03-14T10:20", "03-21T10:20", "03-28T10:20", "04-04T10:20"));
    Play("clock 2026-03-07T10:19:00\n wait 1");
    EXPECT_THAT(host.notifications, IsEmpty());
    Play("clock +2m\n wait 1");
    EXPECT_THAT(host.notifications, ElementsAre(testing::ContainsRegex("^Let's .*\n(🎁|🤩|⏰)")));

    // The reminder of 03-08T10:20 falls due while the game is in front, so none is shown. With the
    // one shown before, two of the eight are gone, and the other six outlast the restart.
    Play("app resume\n clock +1d\n wait 1\n restart");
    EXPECT_THAT(host.notifications, SizeIs(1));
    EXPECT_THAT(DueTimes(), SizeIs(6));

    Services().ShowInterstitialAd(nullptr);
    // Had this pause set up the reminders anew, there would be eight again.
    Play("app pause\n app resume");
    EXPECT_THAT(DueTimes(), SizeIs(6)) << "this pause may be the advertisement's";

    host.systemDescription = "System 5.1";
    Play("restart\n clock 2026-05-01T08:00:00\n app pause");
    EXPECT_THAT(DueTimes(), testing::AllOf(SizeIs(8), testing::Contains("05-01T10:00")));
    EXPECT_THAT(GetSystem<ReminderSchedule>().Pending()[0].text, testing::ContainsRegex("^[A-Z]"));
}

TEST_F(ServicesInGame, RecommendationsTakeTurnsAndSkipWhatIsInstalledOrHasNoPicture) {
    playtest.devices.store.Set("GameID", std::string(R"({"list": [{"package": "a.installed"},
        {"package": "a.blank", "id": 99}, {"package": "a.first", "id": -1}, {"package": "a.second"}]})"));
    host.installedApps = {"a.installed"};
    ASSERT_TRUE(Picture(8, 4, kWhite).SavePng(folder.Path() + "/a.first.jpg"));
    // Online only where an address answers.
    HttpServer server;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the boot reads it.
    std::ofstream(folder.Path() + "/services.yaml")
        << "probeAddresses: ['" << server.Serve("/", "hi") << "']";
    // Online, the tap brings up no panel; the rounds below need the network off.
    Play("boot\n tap DemoShow\n expect hidden AdInterPanel\n network off\n restart");
    std::string offers;
    for (int i = 0; i < 8; ++i) {
        Play("tap DemoShow\n until AdInterPanel/OpenURL");
        // The third letter tells the packages apart: "a.first" gives f and "a.second" gives s,
        // while i or b would betray one that must be skipped.
        offers += AdInterPanel::Instance->current.package[2];
        if (i == 0) Play("tap AdInterPanel/OpenURL\n expect log OFFLINE_AD_CLICK");
        Play("tap AdInterPanel/Close\n until hidden AdInterPanel");
    }
    EXPECT_EQ(offers, "ffsssssf");
    host.installedApps = {"a.installed", "a.first", "a.second"};
    Play("tap DemoShow\n expect hidden AdInterPanel");
}

TEST_F(ServicesInGame, TheNewGameHoldsThePlayerForTwoSeconds) {
    Play("launch");
    WriteDataFile("remote_config.json", R"({"NewGame": "org.example.next"})");
    WriteDataFile("services.yaml", "storeAddress: https://store.example/app");
    // The back key must not close the panel, since the next step taps in it. Skip is hidden at
    // first and has to be waited for.
    Play(R"(restart
        expect shown NewGamePanel
        expect hidden NewGamePanel/Skip
        key back
        tap NewGamePanel/Open
        until NewGamePanel/Skip
        expect log NewGamePanel_Skipclick
        tap NewGamePanel/Skip
        until hidden NewGamePanel)");
    EXPECT_THAT(host.openedAddresses, ElementsAre("https://store.example/app?id=org.example.next"));
}

TEST_F(ServicesInGame, TheConsentReminderReportsTheReturnFromTheSettings) {
    Play("pref int ATTPopupCount 1\n boot");
    Services().ShowAdDebugger();
    // The first blur and focus come before the button is tapped and must leave the panel open, or
    // the tap after them would find nothing. Only the second return closes it and logs the event.
    Play(R"(wait 0.5
        tap AdDebugger/ShowConsentReminder
        until IOSTrackingReminderPanel/OpenSettings
        app blur
        app focus
        tap IOSTrackingReminderPanel/OpenSettings
        app blur
        app focus
        expect hidden IOSTrackingReminderPanel
        expect log ATAllow_002_Allow)");
    EXPECT_THAT(host.openedAddresses, ElementsAre("app-settings:"));
}

}  // namespace
}  // namespace bw
