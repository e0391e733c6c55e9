/*
 * Runs the service hub against a local web server and checks what it sends, stores, logs and
 * refuses. Most tests register answers on the server, name its addresses in the settings given to
 * StartHub, and then tick the world until a log line or a callback shows that the work is done.
 * Saved values and data files that the hub reads at its start have to be written before StartHub.
 * Bodies noted by the server, the preferences and the data folder then show the outcome.
 */
#include "engine/device/prefs.h"
#include "services/backends/analytics.h"
#include "services/http_server.h"
#include "services/hub_fixture.h"
#include "services/promotion/cross_promote_controller.h"
#include "services/support/service_settings.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WebServices : public HubFixture {
protected:
    /// Runs one connection check to its end.
    bool IsConnected() {
        // Left empty until the callback runs, so that a check that never ends makes value() throw
        // instead of passing for "not connected".
        std::optional<bool> result;
        hub->CheckInternet([&](bool connected) { result = connected; });
        for (int i = 0; i < 30 * Time::kTicksPerSecond && !result; ++i) Tick();
        return result.value();
    }

    HttpServer server;
};

TEST_F(WebServices, WithTheDefaultsNothingLeavesTheMachine) {
    StartHub();
    hub->LogEvent("HELLO");
    hub->ShareLink();
    hub->OpenStorePage();
    RequestVideo();
    RunFor(80);
    // With no host to ping, no check proves a connection; the built-in video needs none.
    EXPECT_FALSE(hub->isConnected);
    EXPECT_TRUE(Logged("IS DONE: False -1 "));
    // The video is rewarded although the hub counts as offline.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(DataFile("analytics.jsonl"), HasSubstr(R"("event":"HELLO")"));
    EXPECT_EQ(devices.network.requestCount, 0);
    EXPECT_THAT(devices.host.openedAddresses, IsEmpty());
    // With no link to give, the invitation leaves out the words that would lead to one.
    EXPECT_EQ(devices.host.clipboard, "Brimwold: Come and play with me!");
    EXPECT_FALSE(Logged("bad service setting"));
}

TEST_F(WebServices, BadSettingsAreLoggedAndTheGoodOnesHold) {
    StartHub(R"(
analyticsAddress: file:///etc/passwd
builtInAds: perhaps
pingHosts: 7
mystery: 1
storeAddress: https://store.example/app
shareAddress: https://link.example/)");
    // The four are the file address, the word where a yes or no belongs, the number where a list
    // belongs, and the unknown key. A refused address stays empty, as the next line shows.
    EXPECT_EQ(Logged("bad service setting"), 4);
    EXPECT_EQ(ServiceSettings::Get().analyticsAddress, "");
    // The package name would add a second parameter to the store address, so nothing is opened for
    // it; the list below holds just the later two addresses.
    hub->OpenStorePageOf("org.example.x&ref=evil");
    hub->OpenStorePageOf("org.example.other");
    hub->ShareLink();
    EXPECT_THAT(devices.host.openedAddresses, ElementsAre("https://store.example/app?id=org.example.other",
                                                          "https://link.example/Brimwold"));
    EXPECT_THAT(devices.host.clipboard, HasSubstr("with me! Download now: https://link.example/Brimwold"));
}

TEST_F(WebServices, EventsArePostedAndSecretsStayOutOfTheLogAndTheFiles) {
    const std::string answer =
        R"({"adid": "SECRET1", "echo": "SECRET2", "attribution": {"trackerToken": "SECRET3", "campaign": "spring"}})";
    // The doubled braces come out of the formatting as single ones, which make the settings one
    // YAML map. SECRET2 is both sent as the token and echoed by the server, so it could leak from
    // either side.
    StartHub(fmt::format(
        "{{analyticsAddress: '{}', attributionAddress: '{}', attributionToken: SECRET2, adKey: SECRET4}}",
        server.Serve("/events", "", 503), server.Serve("/installs", answer)));
    RunUntilLogged("Campaign: spring");
    hub->LogEvent("HELLO");
    RunFor(0.9f);
    // An event is not posted at once: 0.9 seconds later the server has still seen none.
    EXPECT_THAT(server.Received("/events"), IsEmpty());
    RunUntilLogged("not delivered: HTTP status 503");
    EXPECT_THAT(server.Received("/events"), ElementsAre(HasSubstr(R"("event":"HELLO")")));
    // The token does reach the server that needs it; the checks below are about what stays on this
    // machine.
    EXPECT_THAT(server.Received("/installs"), ElementsAre(HasSubstr(R"("token":"SECRET2")")));
    // The common start of the four values finds any of them in the log.
    EXPECT_EQ(Logged("SECRET"), 0);
    EXPECT_THAT(DataFile("attribution.jsonl"), testing::Not(HasSubstr("SECRET")));
}

TEST_F(WebServices, RemoteValuesAreCopiedAndThePacingFollowsAtOnce) {
    StartHub("remoteConfigAddress: " +
             server.Serve("/config", R"({"AdSetting_level2": "0,5,9,12", "open_ad": 1,
        "AdSetting_play2": "1,oops", "level_show_rate": "7", "NewGame": "../x", "GameID": {"list": []}})"));
    RunUntilLogged("open_ad: 1");
    EXPECT_EQ(Prefs::GetInt("level_show_rate"), 7);
    // A value may be saved under another name than it is sent with: open_ad becomes OpenAd, and
    // AdSetting_play2 would become AdSetting_play.
    EXPECT_EQ(Prefs::GetInt("OpenAd"), 1);
    EXPECT_EQ(Prefs::GetString("GameID"), R"({"list":[]})");
    // The first two came with unusable values, "1,oops" and "../x", and the third was not sent.
    // None may leave a key behind, not even an empty one.
    EXPECT_FALSE(Prefs::HasKey("AdSetting_play") || Prefs::HasKey("NewGame") || Prefs::HasKey("HomeTutHand"));
    // The pacing is asked in the same run, with no restart after the values came.
    hub->adsController->countGame = 3;
    EXPECT_TRUE(hub->adsController->isAllowShowInter(false));
}

TEST_F(WebServices, ANumberThatIsNoneEndsTheCopyFromTheLocalFile) {
    WriteDataFile("remote_config.json",
                  R"({"AdSetting_time_reward2": 20, "level_show_rate": "soon", "open_ad": 1})");
    StartHub();
    EXPECT_EQ(Prefs::GetInt("AdSetting_time_reward"), 20);
    // The copy stops at "soon", so open_ad, though a good number, is not saved either. The reward
    // time was copied before that and stays.
    EXPECT_FALSE(Prefs::HasKey("level_show_rate") || Prefs::HasKey("OpenAd"));
    EXPECT_TRUE(Logged("level_show_rate is not a number"));
}

struct BadAnswer {
    const char* name;
    std::string bytes;  ///< Empty: the server never answers.
    const char* complaint;

    // The printed name also becomes the name of the test case through PrintToStringParamName, so
    // it must be unique and hold just letters, digits and underscores.
    friend void PrintTo(const BadAnswer& answer, std::ostream* out) { *out << answer.name; }
};

class BadRemoteConfig : public WebServices, public testing::WithParamInterface<BadAnswer> {};

TEST_P(BadRemoteConfig, LeavesTheSavedValues) {
    // For the silent case the path is never registered, and the server holds a request for an
    // unknown path open.
    if (GetParam().bytes.empty()) {
        devices.network.pollMilliseconds = 0;
    } else {
        server.ServeRaw("/config", GetParam().bytes);
    }
    // The usable values in the bad answers say 9, so a 4 at the end proves that none was taken.
    Prefs::SetInt("level_show_rate", 4);
    StartHub("remoteConfigAddress: " + server.Address("/config"));
    // The limit lies just above five seconds, so the silent server too must be given up by then.
    RunUntilLogged("FAIL TO LOAD", 5.1f);
    EXPECT_TRUE(Logged(GetParam().complaint)) << testing::PrintToString(log);
    EXPECT_EQ(Prefs::GetInt("level_show_rate"), 4);
}

// It names no length, so the body ends where the server closes the connection.
const std::string kOk = "HTTP/1.1 200 OK\r\n\r\n";
const std::string kValues = R"({"level_show_rate": 9})";

// Error and Oversized carry values that could be read, so the status and the size alone must rule
// them out. Bottomless has matching brackets and fails by its depth of 30,000. SentToAFile checks
// that a redirection cannot lead from the web to a local file.
INSTANTIATE_TEST_SUITE_P(
    , BadRemoteConfig,
    testing::Values(BadAnswer{"Error", "HTTP/1.1 500 Oops\r\n\r\n" + kValues, "HTTP status 500"},
                    BadAnswer{"NotHttp", "\x01\x02 gibberish \xff", "No remote configuration"},
                    BadAnswer{"NotJson", kOk + "<html>\xff", "not a JSON object"},
                    BadAnswer{"Bottomless",
                              kOk + "{\"GameID\":" + std::string(30000, '[') + std::string(30000, ']') + "}",
                              "not a JSON object"},
                    BadAnswer{"Oversized", kOk + kValues + std::string(100'000, ' '), "too large"},
                    BadAnswer{"SentToAFile", "HTTP/1.1 302 Go\r\nLocation: file:///etc/passwd\r\n\r\n",
                              "Unsupported protocol"},
                    BadAnswer{"Silent", "", "no answer in time"}),
    testing::PrintToStringParamName());

// An empty body proves nothing, so the check moves on to the next address. At first "/two" answers
// and "/time" is never asked; with "/two" emptied "/time" decides, and with both emptied the check
// fails.
TEST_F(WebServices, TheConnectionCheckPingsAndStopsAtTheFirstAnswer) {
    StartHub(fmt::format("{{pingHosts: ['127.0.0.1:1', '{}'], probeAddresses: ['{}', '{}', '{}']}}",
                         server.Host(), server.Serve("/one", ""), server.Serve("/two", "hello"),
                         server.Serve("/time", "noon")));
    RunUntilLogged("Ping Host: " + server.Host());
    EXPECT_TRUE(IsConnected());
    EXPECT_THAT(server.Received("/time"), IsEmpty());
    server.Serve("/two", "");
    EXPECT_TRUE(IsConnected());
    server.Serve("/time", "");
    EXPECT_FALSE(IsConnected());

    const int requests = devices.network.requestCount;
    devices.network.switchedOn = false;
    EXPECT_FALSE(IsConnected());
    // With the network off the check fails without sending anything.
    EXPECT_EQ(devices.network.requestCount, requests);
}

TEST_F(WebServices, ReturningToTheGameChecksTheConnectionAgain) {
    StartHub(
        fmt::format("{{pingHosts: ['{}'], probeAddresses: ['{}']}}", server.Host(), server.Serve("/", "hi")));
    RunFor(3);
    EXPECT_TRUE(hub->isConnected);
    devices.network.switchedOn = false;
    for (const platform::Notice notice : {platform::Notice::FocusLost, platform::Notice::FocusGained}) {
        devices.input.Push(notice);
        RunFor(3);
        // Losing the focus starts no check, so the old result stands although the network is
        // already off. Gaining it brings the result up to date.
        EXPECT_EQ(hub->isConnected, notice == platform::Notice::FocusLost);
    }
}

TEST_F(WebServices, AHostThatRefusesThePingMeansNoConnection) {
    // The probe would answer, so the refused ping alone decides.
    StartHub(
        fmt::format("{{pingHosts: ['127.0.0.1:1'], probeAddresses: ['{}']}}", server.Serve("/", "hello")));
    EXPECT_FALSE(IsConnected());
}

TEST_F(WebServices, EveryRequestOfTheCheckGivesUpAfterFiveSeconds) {
    devices.network.pollMilliseconds = 0;
    StartHub(fmt::format("{{pingHosts: ['{0}'], probeAddresses: ['{1}', '{1}', '{1}']}}", server.Host(),
                         server.Address("/never")));
    RunUntilLogged("Ping Host:");
    double start = Time::RealNow();
    EXPECT_FALSE(IsConnected());
    // One ping and three probes wait five seconds each, which with the 2 seconds besides makes 22.
    EXPECT_NEAR(Time::RealNow() - start, 2 + 4 * 5, 0.2);

    // The first two count game time, and wait while the clock stands still; the last two do not.
    const int firstEnded = Logged("1: 0");
    std::optional<bool> result;
    hub->CheckInternet([&](bool connected) { result = connected; });
    // The clock is stopped only after the check has begun, so it catches the check on its way.
    Time::SetScale(0);
    start = Time::RealNow();
    RunFor(40);
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(Logged("1: 0"), firstEnded);
    Time::SetScale(1);
    for (int i = 0; i < 30 * Time::kTicksPerSecond && !result; ++i) Tick();
    EXPECT_EQ(result, false);
    // The 40 seconds of standstill and four full waits make 60. The 2 seconds from above are not
    // added again, as they pass during the standstill.
    EXPECT_NEAR(Time::RealNow() - start, 40 + 4 * 5, 0.2);
}

TEST_F(WebServices, OnlySoundPicturesOfSoundPackagesAreDownloaded) {
    // Builds just the start of a PNG, up to its width and height: png(1) is 256 pixels wide and
    // png(100) 25,600. The lengths 18 and 5 are needed because a string made from the bare literal
    // would end at its first zero byte.
    const auto png = [](char widthIn256s) {
        return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0", 18) + widthIn256s +
               std::string("\0\0\0\1\0", 5);
    };
    const std::string good = server.Serve("/good", png(1));
    const std::pair<const char*, std::string> apps[] = {
        {"../escape", good},
        {"a.local", "file:///etc/passwd"},
        {"a.page", server.Serve("/page", "<html>")},
        {"a.vast", server.Serve("/vast", png(100))},
        {"a.good", good},
        {"a.heavy", server.Serve("/heavy", png(1) + std::string(3 << 20, 'x'))},
        {"a.after", good}};
    std::string list;
    for (const auto& [package, url] : apps)
        list += fmt::format(R"({}{{"package": "{}", "url": "{}"}})", list.empty() ? "" : ",", package, url);
    Prefs::SetString("GameID", "{\"list\": [" + list + "]}");
    WriteDataFile("a.page.jpg", "the old picture");
    StartHub();
    // a.heavy is the last but one, so by its failure the packages before it have been dealt with.
    // The short run after it leaves time for a request for a.after.
    RunUntilLogged("No picture for a.heavy");
    RunFor(0.1f);
    // Three packages share this address. One request means that neither "../escape" nor "a.after"
    // was fetched.
    EXPECT_EQ(server.Received("/good").size(), 1u);
    EXPECT_EQ(DataFile("a.good.jpg"), png(1));
    // An answer that is no picture must not replace the one already saved.
    EXPECT_EQ(DataFile("a.page.jpg"), "the old picture");
    // DataFile gives an empty text for a missing file as well.
    for (const char* file : {"a.local.jpg", "a.vast.jpg", "a.heavy.jpg"})
        EXPECT_EQ(DataFile(file), "") << file;
    EXPECT_FALSE(CrossPromoteController::Instance->isConnected);
}

/// The remote copy stores an empty list when the configuration names none.
class ListOfApps : public WebServices, public testing::WithParamInterface<const char*> {};

TEST_P(ListOfApps, ThatIsEmptyOrUnreadableCountsAsAbsent) {
    Prefs::SetString("GameID", GetParam());
    // The prefab's own list has one app, which is the one counted when the saved text is of no
    // use.
    StartHub(
        "",
        R"(set: {CrossPromotion: {CrossPromoteController: {defaultData: '{"list": [{"package": "a.b"}]}'}}})");
    EXPECT_EQ(CrossPromoteController::Instance->game.list.Count(), 1);
}

// The texts are an empty one, an object that is cut off, and a list where an object belongs.
INSTANTIATE_TEST_SUITE_P(, ListOfApps, testing::Values("", "{\"list\": 3", "[{\"package\": \"a.c\"}]"));

/// Values that can be read only once their activation, which takes a few frames, has ended.
class SlowRemoteConfig : public Component, public IRemoteConfig {
public:
    Sequence Fetch(FetchStatus& status) override {
        // The fetch succeeds at once while GetText still gives nothing, so a reader that waits for
        // the fetch alone would find empty values.
        status = FetchStatus::Success;
        co_return;
    }
    Sequence Activate() override {
        for (int frame = 0; frame < 10; ++frame) co_await NextFrame();
        isActive_ = true;
    }
    std::string GetText(const std::string& key) const override {
        return isActive_ && key == "level_show_rate" ? "7" : "";
    }

private:
    bool isActive_ = false;
};
BW_COMPONENT(SlowRemoteConfig);

TEST_F(WebServices, RemoteValuesAreReadOnceTheyAreActive) {
    // The manager finds its source by name, so `remoteConfig` and the child's name must agree.
    StartHub("",
             "set: {Analytics: {FireBaseManager: {remoteConfig: Slow}, children: [{name: Slow, "
             "SlowRemoteConfig: {}}]}}");
    RunUntilLogged("level_show_rate: ");
    EXPECT_EQ(Prefs::GetInt("level_show_rate"), 7);
}

}  // namespace
}  // namespace bw
