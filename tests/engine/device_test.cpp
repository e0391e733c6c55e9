/*
 * Checks saved preferences, the opening of addresses, the reading of numbers and dates, and what
 * the engine does when the app is paused or loses focus. The tests run on simulated devices, with
 * a real store on disk where the written bytes matter. The engine test builds its own engine, so
 * that it can collect the log lines and count ticks from the start.
 */
#include "engine/device/device.h"

#include "driver/temp_folder.h"
#include "engine/core/parse.h"
#include "engine/device/date_time.h"
#include "engine/device/prefs.h"
#include "engine/input/input.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using platform::Notice;
using ::testing::ElementsAre;
using DeviceTest = WorldFixture;

TEST_F(DeviceTest, APrefOfAnotherTypeReadsAsTheFallback) {
    Prefs::SetString("coins", "12");
    // The value was stored as text and is not parsed, although "12" would read as a number. The
    // key itself still counts as present.
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_TRUE(Prefs::HasKey("coins"));
}

TEST_F(DeviceTest, ATicksWritesReachTheDiskAtItsEnd) {
    TempFolder folder;
    devices.store.Open(folder.Path());
    Prefs::SetString("skin", "a green cloak");
    // The log, or the file itself: the first tick that saves anything also renews the last good copy.
    const auto onDisk = [&] { return folder.Read("save.db-wal") + folder.Read("save.db"); };
    // Setting a value only notes it; the bytes reach the files in the tick that follows.
    EXPECT_THAT(onDisk(), ::testing::Not(::testing::HasSubstr("a green cloak")));
    Tick();
    EXPECT_THAT(onDisk(), ::testing::HasSubstr("a green cloak"));
}

TEST_F(DeviceTest, ADataFolderThatCannotBeMadeIsToldOnceAndPlayGoesOn) {
    // /dev/null is not a folder, so no folder can be made beneath it.
    devices.store.Open("/dev/null/saves");
    Prefs::SetInt("coins", 3);
    RunFor(12);
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_THAT(Prefs::TakeProblem(), ::testing::HasSubstr("cannot be saved"));
    // Taking the problem clears it, so the player is not told the same thing again.
    EXPECT_EQ(Prefs::TakeProblem(), "");
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesAreOpened) {
    // A file address, a bare path, something shaped like a command option and an empty text are
    // dropped without a fault; the host sees the last one alone.
    for (const char* address : {"file:///bin/sh", "/bin/sh", "--help", "", "https://example.org/"}) {
        Device::OpenAddress(address);
    }
    EXPECT_THAT(devices.host.openedAddresses, ElementsAre("https://example.org/"));
}

// A number typed on the phone is read as its language writes numbers: the other mark groups digits.
TEST_F(DeviceTest, NumbersAreReadAsThePhonesLanguageWritesThem) {
    struct Case {
        const char* language;
        const char* typed;
        // Empty where the text must not be read as a number.
        std::optional<float> value;
    };
    const Case cases[] = {
        {"en", "0.5", 0.5f},
        {"en", "0,5", 5.f},
        {"en", " 1,000.25 ", 1000.25f},
        {"en", "0.5.0", {}},
        {"de", "0,5", 0.5f},
        {"de", "0.5", 5.f},
        {"de", "-1.000,5", -1000.5f},
        {"de", "0,0,0", {}},
        {"ja", "0,5", 5.f},
        {"", "2.5", 2.5f},
        {"ru", ",", {}},
        {"vi", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.typed);
        devices.host.language = c.language;
        // In English the comma is passed over, so "0,5" reads as 05, which is 5, while in German
        // it is a half. A decimal mark that appears twice, or no digit at all, gives no value.
        EXPECT_EQ(ParseWrittenFloat(c.typed, Device::DecimalMark()), c.value);
    }
}

TEST(DateTimeTest, ReadsWhatItWritesAndNothingElse) {
    // A fraction is written only where there is one, and .008 has to keep its zeros.
    for (const char* text : {"2028-02-29T23:59:59", "1969-12-31T23:59:59.008", "0001-01-01T00:00:00"}) {
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), text);
    }
    // 2026 is no leap year, unlike 2028 above. The others have month 13, hour 24, a blank in place
    // of the T, a signed second and a zone letter.
    for (const char* text : {"", "2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-07T24:00:00",
                             "2026-03-07 14:05:09", "2026-03-07T14:05:-9", "2026-03-07T14:05:09Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // 23:30 and 75 minutes make 00:45, which carries into the next day, month and year.
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 30).AddMinutes(75).Date(), DateTime(2027, 1, 1));
    // 257 would turn into 1 if it were narrowed to a byte before the range check, and pass for
    // January.
    EXPECT_THROW(DateTime(2026, 257, 1), Fault);
}

// Writes every notice it hears to the log, so that their order can be compared as a list of lines.
class NoticeRecorder : public Component {
public:
    void OnAppPause(bool paused) override { Log("pause {}", paused); }
    void OnAppFocus(bool focused) override { Log("focus {}", focused); }
    void OnLowMemory() override { Log("low memory"); }
};

TEST(EngineTest, APausedGameStandsStillWhileTheWallClockGoesOn) {
    std::vector<std::string> log;
    platform::SimulatedDevices devices;
    Content content({});
    Engine engine(content, devices.View(), 1,
                  [&](LogLevel, std::string_view line) { log.emplace_back(line); });
    CreateObject("Listener")->AddComponent<NoticeRecorder>();
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 7, 14, 5, 9));

    // Only changes are passed on: the game starts out focused, so the first notice adds no line,
    // and neither does the second pause.
    for (Notice notice : {Notice::FocusGained, Notice::FocusLost, Notice::Paused, Notice::Paused}) {
        devices.input.Push(notice);
    }
    for (int tick = 0; tick < 600; ++tick) engine.Tick();
    // One of the 600 calls counted as a game tick, yet the clock went on by all of them, ten
    // seconds at sixty a second.
    EXPECT_EQ(Time::TickCount(), 1);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 7, 14, 5, 19));

    // A tap made during the pause must not reach the game as a press once it resumes.
    devices.input.Tap(1, 1);
    for (Notice notice : {Notice::LowMemory, Notice::Resumed, Notice::FocusGained})
        devices.input.Push(notice);
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(Time::TickCount(), 2);
    EXPECT_FALSE(Input::PointerPressed());
    EXPECT_THAT(log, ElementsAre("focus false", "pause true", "low memory", "pause false", "focus true"));
}

}  // namespace
}  // namespace bw
