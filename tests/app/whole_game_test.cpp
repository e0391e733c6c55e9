/*
 * Plays scripts through the whole game and checks what they leave behind, either the state hash or
 * the save folder. The hash test compares runs within one process. The other two play in a forked
 * child, so that a hang or a kill ends only the child, and the parent then boots the same folder
 * to read what was kept. The kill test rehearses its script first, to learn the ticks in which
 * coins change and aim just ahead of them.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "driver/darkroom.h"
#include "driver/temp_folder.h"
#include "frame/save/pref_info.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

/// Runs `body` in a process of its own and gives its id.
template <class Body>
pid_t Spawn(Body body) {
    // Both processes go on from here: the parent leaves with the child's id, and the child runs
    // `body`.
    const pid_t child = fork();
    if (child != 0) return child;
    // An exception must not leave this function in the child, or it would unwind into the parent's
    // copy of the test run.
    try {
        body();
    } catch (const std::exception& error) {
        std::puts(error.what());
    }
    // Reached when `body` returns or throws, so a body that succeeds has to end the process
    // itself. Unlike exit, this runs no exit handlers inherited from the parent.
    _exit(1);
}

/// The process is killed without warning that much later, wherever it has got to.
void KillSoon(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    // SIGKILL cannot be caught, so no destructor or flush gets to tidy the save.
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    // The nanoseconds must stay below a full second, so the argument has to be under 1,000,000.
    // Zero would disarm the timer and no kill would come. With no interval set it fires once.
    const itimerspec when{.it_value = {.tv_nsec = microseconds * 1000L}};
    timer_settime(timer, 0, &when, nullptr);
}

TEST(WholeGame, TheSameScriptAndSeedGiveTheSameRunWithAndWithoutDrawing) {
    Content content(platform::ContentFolders());
    const auto hashOf = [&](uint64_t seed, bool draw) {
        Playtest playtest(content, {.seed = seed});
        playtest.afterTick = [&] {
            // Draws every twentieth tick, to show that rendering leaves the game's state alone.
            if (draw && Time::TickCount() % 20 == 0) playtest.Running().GetRenderer().Capture(54, 96);
        };
        RunScript(playtest,
                  ParseScript("level Block:3\nplay win\nuntil ResultPanel\nlevel IQ:1\nplay win", "run"));
        return World::Current().StateHash();
    };
    const platform::Window surface(platform::Window::Kind::Offscreen, {54, 96});
    const uint64_t first = hashOf(5, false);
    EXPECT_EQ(hashOf(5, false), first);
    EXPECT_EQ(hashOf(5, true), first);
    // Without this a hash that ignored the run would pass the checks above.
    EXPECT_NE(hashOf(6, false), first);
}

TEST(WholeGame, PipesInTheDataFolderNeitherHangTheStartNorLoseTheSave) {
    Content content(platform::ContentFolders());
    const TempFolder folder;
    // Opening a pipe for reading or writing alone normally blocks until the other end is opened,
    // so a plain open of one of these files would hang.
    for (const char* name :
         {"save.db", "save.db-wal", "save.backup.db", "save.backup.db.new", "services.yaml",
          "remote_config.json", "reminders.json", "brimwold.log", "analytics.jsonl", "attribution.jsonl"})
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0) << name;
    const pid_t child = Spawn([&] {
        // If the child blocks, the alarm's signal ends it after a minute, and the parent sees that
        // it did not exit by itself.
        alarm(60);
        Playtest playtest(content, {.dataFolder = folder.Path()});
        RunScript(playtest, ParseScript(R"(
            boot
            until MessagePanel/Ok
            expect text MessagePanel/Message "Your saved game was damaged and could not be loaded."
            tap MessagePanel/Ok
            level Block:1
            play win
            until ResultPanel)",
                                        "pipes"));
        // Leaves without destroying the playtest, so the progress checked below must already have
        // been stored.
        _exit(0);
    });
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game hung or failed: " << status;

    Playtest after(content, {.dataFolder = folder.Path()});
    after.Boot();
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::Block), 2);
}

/// Rounds of the kill test: BRIMWOLD_KILL_ROUNDS, or a few for every check.
int KillRounds() {
    const char* rounds = std::getenv("BRIMWOLD_KILL_ROUNDS");
    // Text that is no number counts as 0 and is raised to one round.
    return rounds ? std::max(1, std::atoi(rounds)) : 24;
}

TEST(WholeGame, AKillDuringClearsAndPurchasesLeavesTheBooksBalancedEvenIfTheSaveIsThenDamaged) {
    constexpr int kPurse = 1000;
    constexpr int kPrices[] = {0, 150, 400};
    constexpr int kEarlierIQLevel = 7;  // What an earlier game left in an old folder.
    Content content(platform::ContentFolders());
    const Script script = ParseScript(R"(
        level Block:1
        play win
        restart
        tap Home/Shop
        until ShopPanel
        tap ShopPanel/Skin1
        tap ShopPanel/BuySelected
        level Block:2
        play win
        restart
        tap Home/Shop
        until ShopPanel
        tap ShopPanel/Skin2
        tap ShopPanel/BuySelected
        wait 3)",
                                      "shopping");
    // A run repeats exactly, so a rehearsal tells in which ticks the coins change.
    List<int> payingTicks;
    {
        Playtest rehearsal(content);
        rehearsal.devices.store.Set("Coin", kPurse);
        rehearsal.afterTick = [&, tick = 0, coins = kPurse]() mutable {
            ++tick;
            // `coins` holds the purse as the tick before left it, so a tick is listed when the two
            // differ.
            if (std::exchange(coins, PrefInfo::GetCoin()) != PrefInfo::GetCoin()) payingTicks.push_back(tick);
        };
        RunScript(rehearsal, script);
    }
    // Two levels won and two skins bought.
    ASSERT_EQ(payingTicks.Count(), 4);

    const auto check = [&](const std::string& folder, int finished, bool old) {
        Playtest after(content, {.dataFolder = folder});
        after.Boot();
        // Level 1 is open from the start, so the count of open levels is one ahead of those
        // cleared.
        const int cleared = PrefInfo::GetTotalUnlockedLevel(GameMode::Block) - 1;
        int steps = cleared;
        // The purse has to follow from the progress found. One level cleared and item 1 bought
        // make 2 steps and 1000 + 30 - 150 = 880 coins; all four steps leave 1060 - 550 = 510.
        int coins = kPurse + 30 * cleared;
        for (const int item : {1, 2}) {
            EXPECT_EQ(PrefInfo::GetStars(item, GameMode::Block), item <= cleared ? 3 : 0);
            steps += PrefInfo::IsUnlocked(item, 0);
            coins -= PrefInfo::IsUnlocked(item, 0) ? kPrices[item] : 0;
        }
        EXPECT_EQ(PrefInfo::GetCoin(), coins);
        // At least, not exactly: the kill may come after the next change has been stored too.
        EXPECT_GE(steps, finished) << "progress was lost";
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::IQ), old ? kEarlierIQLevel : 1);
    };

    RandomStream random(1);
    for (int round = 0; round < KillRounds() && !HasFailure(); ++round) {
        const TempFolder folder;
        // Every second round starts from a folder that already holds a save.
        const bool old = round % 2 == 1;
        if (old) {
            Playtest earlier(content, {.dataFolder = folder.Path()});
            earlier.Boot();
            earlier.devices.store.Set("Coin", kPurse);
            PrefInfo::SetTotalUnlockedLevel(kEarlierIQLevel, GameMode::IQ);
            earlier.Tick();
        }
        const int finished = random.Range(0, payingTicks.Count());
        const int microseconds = random.Range(1, 600);
        const pid_t child = Spawn([&] {
            Playtest playtest(content, {.dataFolder = folder.Path()});
            playtest.devices.store.Set("Coin", kPurse);
            playtest.afterTick = [&, tick = 0]() mutable {
                // Armed at the end of the tick before the chosen change, so the kill falls around
                // that change. With `finished` at 2 the first two changes are past, and both must
                // survive.
                if (++tick == payingTicks[finished] - 1) KillSoon(microseconds);
            };
            RunScript(playtest, script);
            // If the script ends before the timer fires, the child waits here for the kill.
            // Returning would end it with an exit code, and the parent expects a signal.
            pause();
        });
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The same folder as the kill left it, but with the save itself damaged: the last good copy holds
        // all.
        const TempFolder damaged;
        // Copied before either folder is checked, since a check boots the game on its folder and
        // could alter it.
        std::filesystem::copy(
            folder.Path(), damaged.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        damaged.Write("save.db", std::string(4096, 'x'));
        {
            SCOPED_TRACE("damaged after the kill");
            check(damaged.Path(), finished, old);
        }
        check(folder.Path(), finished, old);
    }
}

}  // namespace
}  // namespace bw
