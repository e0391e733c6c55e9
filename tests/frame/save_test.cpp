/*
 * Writes stored values, some damaged or out of range, and checks what the progress and heart code
 * makes of them. Bad values are replaced by defaults or held within their range, either when
 * written or when read. Refill and Migrate change the store themselves, so their tests read the
 * results back through PrefInfo. The log serves as evidence too, of which dates were accepted and
 * which starts were counted.
 */
#include <limits>

#include "engine/device/prefs.h"
#include "frame/economy/hearts.h"
#include "frame/save/pref_info.h"
#include "frame/save/progress.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using enum GameMode;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class SaveTest : public WorldFixture {};

TEST_F(SaveTest, DamagedValuesReadAsTheirDefaults) {
    // A good value is two characters, such as 31; too short, too long or out of range all read as
    // the default. Level 1 differs from the others in that its default ends in 1.
    for (const char* stats : {"", "3", "x1", "32", "311", "-1"}) {
        Prefs::SetString("Stats_1_Gold", stats);
        Prefs::SetString("Stats_2_Gold", stats);
        EXPECT_EQ(PrefInfo::GetLevelStats(1, Gold), "01") << stats;
        EXPECT_EQ(PrefInfo::GetLevelStats(2, Gold), "00") << stats;
    }
    // These fail in turn as no date, a day that February lacks, an afternoon hour marked AM, and
    // text left over at the end.
    for (const char* time :
         {"soon", "2/30/2024 1:00:00 AM", "3/7/2024 14:05:09 AM", "3/7/2024 14:05:09 PM!"}) {
        Prefs::SetString("LastDieTime", time);
        EXPECT_EQ(PrefInfo::GetLastDieTime(), DateTime::Now()) << time;
    }
    EXPECT_THAT(log, Not(Contains("String to date success")));
    PrefInfo::SetHeart(-2);
    PrefInfo::SetTotalUnlockedLevel(-7, Block);
    EXPECT_EQ(PrefInfo::GetHeart(), 0);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Block), 1);

    // A counter at the end of its range stays there instead of wrapping round.
    Prefs::SetInt("GameOpenCount", std::numeric_limits<int>::max());
    PrefInfo::OpenGame();
    EXPECT_EQ(PrefInfo::GetGameOpenCount(), std::numeric_limits<int>::max());
    PrefInfo::SetTotalUnlockedLevel(std::numeric_limits<int>::max(), Gold);
    // Clearing level 3 still counts as recorded, but it neither lowers the unlocked level nor
    // pushes it past the end of its range.
    EXPECT_TRUE(Progress::RecordClear(3, Gold));
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Gold), std::numeric_limits<int>::max());
}

TEST_F(SaveTest, TheRefillClockKeepsItsSavedForm) {
    const DateTime time(2024, 3, 7, 14, 5, 9);
    PrefInfo::SetLastDieTime(time);
    // The saved form has a 24-hour hour and PM as well, with no zeros before month and day.
    // Reading allows extra spaces but gives the same time.
    EXPECT_EQ(Prefs::GetString("LastDieTime"), "3/7/2024 14:05:09 PM");
    Prefs::SetString("LastDieTime", " 3/ 7/2024  14:05:09 PM ");
    EXPECT_EQ(PrefInfo::GetLastDieTime(), time);
    EXPECT_THAT(log, Contains("String to date success"));
}

TEST_F(SaveTest, EachWholePeriodGivesOneHeartAndNoClockTakesAny) {
    struct Case {
        int hearts, minutesAgo, heartsAfter, minutesAgoAfter;
    };
    const DateTime now = DateTime::Now();
    // A period is 30 minutes and the set is 3 hearts. After 75 minutes two hearts are given and 15
    // minutes stay on the clock. After 100,000 the hearts stop at 3 and the remainder of 10 is
    // kept. A clock in the future is set to now, and 5 hearts are cut to 3.
    for (const Case& c : {Case{1, 29, 1, 29}, Case{0, 30, 1, 0}, Case{1, 75, 3, 15}, Case{0, 100'000, 3, 10},
                          Case{2, -120, 2, 0}, Case{5, 10, 3, 10}}) {
        PrefInfo::SetHeart(c.hearts);
        PrefInfo::SetLastDieTime(now.AddMinutes(-c.minutesAgo));
        Hearts::Refill();
        EXPECT_EQ(PrefInfo::GetHeart(), c.heartsAfter) << c.minutesAgo;
        EXPECT_NEAR(now.SecondsSince(PrefInfo::GetLastDieTime()), c.minutesAgoAfter * 60, 1) << c.minutesAgo;
    }

    // Left unreadable, the clock would stand at "now" for ever; it is saved as now even with a full set.
    PrefInfo::SetHeart(3);
    Prefs::SetString("LastDieTime", "never");
    Hearts::Refill();
    EXPECT_TRUE(PrefInfo::HasLastDieTime());
}

TEST_F(SaveTest, TheRepairOfOldSavesRunsOnceAndNeverLowersProgress) {
    // A result on level 40 proves that 41 was open, so 12 is raised; 230 is already past 151 and
    // stays. Level 7 had no result and is filled in as 31.
    for (const auto& [starred, unlocked, repaired] : {std::tuple{40, 12, 41}, {150, 230, 230}}) {
        Prefs::DeleteAll();
        PrefInfo::SetLevelStats(starred, Block, 1, true);
        PrefInfo::SetTotalUnlockedLevel(unlocked, Block);
        Progress::Migrate();
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Block), repaired);
        EXPECT_EQ(PrefInfo::GetLevelStats(7, Block), "31");
    }
    const float iq = PrefInfo::GetIQ();
    // Uses the save of the second case, with 230 levels: 99 at 0.4, 100 at 0.2 and 31 at 0.075, on
    // top of 80. The margin leaves room for a result that is not exact.
    EXPECT_NEAR(iq, 80 + 99 * 0.4 + 100 * 0.2 + 31 * 0.075, 1.5);

    // Level 150 still has its result, so a second repair would raise this 5 again.
    PrefInfo::SetTotalUnlockedLevel(5, Block);
    Progress::Migrate();
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(Block), 5);
    EXPECT_EQ(PrefInfo::GetIQ(), iq);

    // A damaged unlocked level counts as the first thousand levels, and the start goes on at once.
    Prefs::DeleteAll();
    PrefInfo::SetTotalUnlockedLevel(std::numeric_limits<int>::max(), Block);
    Progress::Migrate();
    // The counts 99, 100 and 801 add up to the thousand levels.
    EXPECT_NEAR(PrefInfo::GetIQ(), 80 + 99 * 0.4 + 100 * 0.2 + 801 * 0.075, 3);
}

TEST_F(SaveTest, ARewindStaysWithinThePack) {
    // A rewind goes back five levels but not past the first of the pack of ten: 23 would give 18
    // and stops at 21, while 10 still belongs to the first pack.
    for (const auto& [from, to] : {std::pair{27, 22}, {23, 21}, {31, 31}, {10, 5}})
        EXPECT_EQ(Progress::RewindTarget(from), to);
}

TEST_F(SaveTest, OnlyANewPlayersFirstTenStartsAreCounted) {
    Progress::CountNewUserStart();
    EXPECT_THAT(log, ElementsAre("LOG Count_Session_001", "LOG Count_Session_001_001"));
    // Progress made after the first counted start does not end the count; the eleventh start does.
    PrefInfo::SetTotalUnlockedLevel(20, Block);
    for (int start = 2; start <= 10; ++start) Progress::CountNewUserStart();
    EXPECT_THAT(log, Contains("LOG Count_Session_010"));
    log.clear();
    Progress::CountNewUserStart();
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace bw
