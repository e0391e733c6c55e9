/*
 * Checks that a Store keeps its values through kills, damaged files, full disks, locks and
 * read-only folders. The fixture owns one temporary folder: Save fills it, and Load opens it with
 * a new Store, returns the values and leaves that store's complaints in problems. Whatever must
 * die, hang or limit its own rights runs in a forked child. The child has its own copy of the
 * fixture, so the parent learns of it only through the wait status, shared memory or the files in
 * the folder.
 */
#include "platform/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <random>

#include "driver/temp_folder.h"
#include "platform/platform_error.h"

namespace bw::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class StoreTest : public ::testing::Test {
protected:
    // Does not commit: the values reach the disk when the store goes out of scope.
    void Save(const StoredValues& values) {
        Store store;
        store.Open(folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
    }

    // When Open throws, problems still holds what the previous Load left there.
    StoredValues Load() {
        Store store;
        store.Open(folder.Path());
        problems = store.TakeProblems();
        return store.Values();
    }

    /// Runs the body in another process, which ends without any tidying up.
    static pid_t Spawn(const std::function<void()>& body) {
        // Output still buffered here would be copied into the child and printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child != 0) return child;
        // An exception must not leave the child's body, or the child would return into the test
        // runner and carry on with the tests itself.
        EXPECT_NO_THROW(body());
        std::fflush(nullptr);
        // _exit runs no destructors, so the child's copy of the TempFolder does not delete the
        // folder that the parent still uses. The exit code is 1 if an expectation has failed, else
        // 0.
        _exit(HasFailure());
    }

    static int Outcome(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// Leaves a value in the write-ahead log only.
    void CommitAndCrash(const std::string& key, int value) {
        const auto play = [&] {
            Store store;
            store.Open(folder.Path());
            store.Set(key, value);
            store.Commit();
            // The kill comes while the store is open. A normal close would let SQLite move the log
            // into the database file and remove it.
            raise(SIGKILL);
        };
        ASSERT_EQ(WTERMSIG(Outcome(Spawn(play))), SIGKILL);
    }

    TempFolder folder;
    std::vector<std::string> problems;
};

TEST_F(StoreTest, ValuesComeBackWithTheirTypes) {
    // A whole float must not return as an int, nor digits as a number. The last text holds a zero
    // byte, so its length is given: 1 for the letter, 1 for the zero and 2 for the accented letter
    // in UTF-8.
    const StoredValues values{{"int", -7},     {"whole float", 2.f},
                              {"float", 0.1f}, {"digits", "12"},
                              {"empty", ""},   {"'; DROP TABLE pref; --", std::string("a\0é", 4)}};
    // The folder does not exist yet, and ?, # and % have a special meaning in SQLite's URI file
    // names.
    const std::string oddFolder = folder / "new/what?#100%";
    Store store;
    store.Open(oddFolder);
    store.Set("cleared", 1);
    store.Commit();
    store.Clear();
    store.Set("erased", 1);
    store.Commit();
    store.Erase("erased");
    for (const auto& [key, value] : values) store.Set(key, value);

    // Nothing was committed since the last changes, so opening again has to save them first.
    store.Open(oddFolder);
    EXPECT_EQ(store.Values(), values);
    EXPECT_THAT(store.TakeProblems(), IsEmpty());
}

TEST_F(StoreTest, AKilledGameKeepsEveryFinishedTickAndNoPartOfAnother) {
    constexpr int kKills = 200;
    constexpr int kKeys = 12;
    const auto key = [](int i) { return "key" + std::to_string(i); };
    // Long enough to spread a tick over many pages of the file.
    const auto text = [](int tick) { return std::to_string(tick) + std::string(300, '.'); };

    // A shared mapping stays the same memory after a fork, so the parent can read the child's
    // counter even once the child has been killed.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& finished = *new (shared) std::atomic<int>(0);
    std::mt19937 random(1);

    for (int round = 0; round < kKills && !HasFailure(); ++round) {
        const int before = finished;
        const pid_t child = Spawn([&] {
            Store store;
            store.Open(folder.Path());
            for (int tick = before + 1;; ++tick) {
                store.Set("tick", tick);
                for (int i = 0; i < kKeys; ++i) store.Set(key(i), text(tick));
                tick % 16 == 0 ? store.Flush() : store.Commit();
                // Counted only after the commit returns, so a tick that is counted must be found
                // in the save.
                finished = tick;
            }
        });
        // Most kills fall among the ticks; the rest while the save is being opened or made.
        for (int naps = 0; round % 4 != 0 && finished == before && naps < 100'000; ++naps) usleep(100);
        usleep(random() % 2000);
        kill(child, SIGKILL);
        ASSERT_EQ(WTERMSIG(Outcome(child)), SIGKILL);

        StoredValues values = Load();
        const int tick = std::get<int>(values["tick"]);
        EXPECT_THAT(problems, IsEmpty());
        // The difference is 1 when the kill fell between the commit and the counting. A negative
        // one would mean that a finished tick was lost.
        EXPECT_THAT(tick - finished, ::testing::AnyOf(0, 1));
        // A kill before the first commit leaves no keys to compare, hence the condition on tick.
        for (int i = 0; i < kKeys && tick > 0; ++i) EXPECT_EQ(values[key(i)], StoredValue(text(tick)));
        // The next child goes on from the tick that was really saved, which may be one ahead of
        // the count.
        finished = tick;
    }
    // 150 of the 200 rounds wait for a new tick before they kill, for up to about 10 seconds. Far
    // fewer ticks would mean that the kills hardly ever met a store at work.
    EXPECT_GT(finished, kKills / 2);
    munmap(shared, sizeof(int));
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyIsUsed) {
    const StoredValues values{{"coins", 120}, {"story", std::string(5000, 'x')}};
    Save(values);
    const std::string good = folder.Read("save.db");
    // The last damage keeps the first 1024 bytes, SQLite's file header among them, so the file
    // still looks like a database from its start.
    const std::string damages[] = {"not a database at all", "", good.substr(0, good.size() / 2),
                                   good.substr(0, 1024) + std::string(good.size() - 1024, '\x7f')};
    int count = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++count);
        folder.Write("save.db", damaged);
        EXPECT_EQ(Load(), values);
        EXPECT_THAT(problems, ElementsAre(HasSubstr("last good copy")));
        // The first Load must also have repaired the save, so a second one finds the same values
        // and has nothing to report.
        EXPECT_EQ(Load(), values);
        EXPECT_THAT(problems, IsEmpty());
    }
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(folder.Read("save.db.damaged-" + std::to_string(i + 1)), damages[i]);

    std::filesystem::remove(folder / "save.db");
    EXPECT_EQ(Load(), values);
}

TEST_F(StoreTest, WithTheCopyDamagedTooBothAreKeptAndPlayStartsAfresh) {
    CommitAndCrash("coins", 5);
    const std::string log = folder.Read("save.db-wal");
    folder.Write("save.db", std::string(2048, 'a'));
    folder.Write("save.backup.db", "second");

    EXPECT_THAT(Load(), IsEmpty());
    EXPECT_THAT(problems, ElementsAre(HasSubstr("could not be loaded")));
    EXPECT_EQ(folder.Read("save.db.damaged-1"), std::string(2048, 'a'));
    // SQLite finds a log by adding -wal to the name of its database, so the two have to be renamed
    // alike to stay a pair.
    EXPECT_EQ(folder.Read("save.db.damaged-1-wal"), log);
    EXPECT_EQ(folder.Read("save.backup.db.damaged-1"), "second");
}

TEST_F(StoreTest, ASaveInUseIsRefusedAndLeftAlone) {
    {
        Store first;
        first.Open(folder.Path());
        first.Set("coins", 1);
        // The first store is still open here. It closes at the end of the block, which also saves
        // the coins that the last line of the test expects.
        EXPECT_THAT([&] { Load(); }, ::testing::ThrowsMessage<PlatformError>(HasSubstr("already running")));
    }
    sqlite3* otherProgram = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &otherProgram);
    // This lock is SQLite's own, held by a connection that is no Store, so it must lead to a
    // different message.
    sqlite3_exec(otherProgram, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_THAT([&] { Load(); }, ::testing::ThrowsMessage<PlatformError>(HasSubstr("Another program")));
    sqlite3_close(otherProgram);

    EXPECT_EQ(Load(), (StoredValues{{"coins", 1}}));
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    const auto play = [&] {
        Store store;
        store.Open(folder.Path());
        // By default, writing past the file size limit kills the process. With the signal ignored,
        // the write fails with an error instead, much as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft
        // one again later.
        const rlimit noRoom{0, room.rlim_max};

        setrlimit(RLIMIT_FSIZE, &noRoom);
        store.Set("skin", 3);
        for (int tick = 1; tick <= 1000; ++tick) {
            store.Set("tick", tick);
            store.Commit();
        }
        setrlimit(RLIMIT_FSIZE, &room);
        // No value is set any more, so these commits must by themselves retry what failed before.
        for (int tick = 0; tick < 400; ++tick) store.Commit();

        EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("cannot be saved")));
        // Leaves before the store's destructor can run, so the values that the parent finds were
        // saved by the commits and not by closing.
        _exit(HasFailure());
    };
    EXPECT_EQ(Outcome(Spawn(play)), 0);
    EXPECT_EQ(Load(), (StoredValues{{"skin", 3}, {"tick", 1000}}));
}

TEST_F(StoreTest, AReadOnlySaveIsLoadedAndPlayedFromMemory) {
    const auto playReadOnly = [&](int coins) {
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            chmod(file.path().c_str(), 0444);
        // Without write permission on the folder, SQLite cannot create its log or journal beside
        // the save either.
        chmod(folder.Path().c_str(), 0555);
        const auto play = [&] {
            constexpr uid_t kNobody = 65534;  // Permissions do not bind root.
            ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
            Store store;
            store.Open(folder.Path());
            EXPECT_EQ(store.Values(), (StoredValues{{"coins", coins}}));
            store.Set("coins", -1);
            store.Flush();
            EXPECT_EQ(*store.Find("coins"), StoredValue(-1));
            EXPECT_THAT(store.TakeProblems(), ElementsAre(HasSubstr("cannot be saved")));
        };
        EXPECT_EQ(Outcome(Spawn(play)), 0);
        // The folder has to be writable again for the next step and for its removal at the end.
        chmod(folder.Path().c_str(), 0700);
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            chmod(file.path().c_str(), 0644);
    };

    Save({{"coins", 1}});
    playReadOnly(1);
    CommitAndCrash("coins", 2);
    // The 2 is in the write-ahead log only, so a read-only start has to read the log as well. The
    // last Load shows that the -1 set in memory never reached the disk.
    playReadOnly(2);
    EXPECT_EQ(Load(), (StoredValues{{"coins", 2}}));
}

/// Runs the body in another process that is stopped if it takes more than a few seconds: a hang fails.
void WithinSeconds(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGALRM ends the process, so WIFEXITED is false for a child that
        // hangs.
        alarm(10);
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it hung or failed: " << status;
}

TEST_F(StoreTest, APipeOrAFolderInPlaceOfASaveFileNeitherHangsNorIsOpened) {
    Save({{"coins", 7}});
    for (const char* name : {"save.db", "save.db-wal", "save.db-journal"}) {
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(std::string(name) + (pipe ? " as a pipe" : " as a folder"));
            std::filesystem::remove(folder / name);
            // Opening a pipe blocks until its other end is opened, which is how a careless open
            // would hang.
            ASSERT_EQ(pipe ? mkfifo((folder / name).c_str(), 0600) : mkdir((folder / name).c_str(), 0700), 0);
            WithinSeconds([&] {
                EXPECT_EQ(Load(), (StoredValues{{"coins", 7}}));
                EXPECT_THAT(problems, ElementsAre(HasSubstr("last good copy")));
            });
            EXPECT_EQ(Load(), (StoredValues{{"coins", 7}}));
            EXPECT_THAT(problems, IsEmpty());
            for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
                if (file.path().filename().string().find("damaged") != std::string::npos)
                    std::filesystem::remove_all(file.path());
        }
    }
}

TEST_F(StoreTest, TheFirstTickThatSavesAnythingHasALastGoodCopy) {
    // A kill right after that tick, and then a damaged save: the copy still has it.
    CommitAndCrash("coins", 5);
    // The killed store was never closed, so the copy can only come from the commit itself.
    folder.Write("save.db", "damaged");
    EXPECT_EQ(Load(), (StoredValues{{"coins", 5}}));
    EXPECT_THAT(problems, ElementsAre(HasSubstr("last good copy")));
}

TEST_F(StoreTest, ALastGoodCopyThatCannotBeRenewedIsToldOnceAndLeavesNoLitter) {
    Save({{"coins", 1}});
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder with something in it");
        std::filesystem::remove(folder / "save.backup.db");
        if (pipe) {
            ASSERT_EQ(mkfifo((folder / "save.backup.db").c_str(), 0600), 0);
        } else {
            // A folder with something in it can neither be replaced by a rename nor deleted by a
            // plain remove.
            std::filesystem::create_directories(folder / "save.backup.db/inside");
        }
        WithinSeconds([&] {
            Store store;
            store.Open(folder.Path());
            store.Set("coins", 2);
            store.Flush();
            EXPECT_THAT(store.TakeProblems(), IsEmpty());
            EXPECT_THAT(store.TakeWarnings(), ElementsAre(HasSubstr("moved aside")));
        });
        // What was in the way is kept aside, and the copy is whole again.
        EXPECT_TRUE(std::filesystem::exists(folder / "save.backup.db.damaged-1"));
        folder.Write("save.db", "damaged");
        EXPECT_EQ(Load(), (StoredValues{{"coins", 2}}));
        EXPECT_FALSE(std::filesystem::exists(folder / "save.backup.db.new"));
        std::filesystem::remove_all(folder / "save.backup.db.damaged-1");
    }

    // Where the copy cannot be written at all, that is said once, and tried again later.
    std::filesystem::create_directories(folder / "save.backup.db.new/in the way");
    {
        Store store;
        store.Open(folder.Path());
        // The folder in the way blocks the name under which a new copy is prepared. Seven flushes
        // fall into these ticks, yet only one warning may come.
        for (int tick = 1; tick <= 700; ++tick) {
            store.Set("tick", tick);
            store.Commit();
            if (tick % 100 == 0) store.Flush();
        }
        EXPECT_THAT(store.TakeWarnings(), ElementsAre(HasSubstr("cannot be renewed")));
        std::filesystem::remove_all(folder / "save.backup.db.new");
        for (int tick = 701; tick <= 1100; ++tick) {
            store.Set("tick", tick);
            store.Commit();
        }
        EXPECT_THAT(store.TakeWarnings(), IsEmpty());
    }
    folder.Write("save.db", "damaged");
    // A tick above 700 proves that the copy was renewed after the way was cleared. It may be older
    // than the save, so 1100 is not required.
    EXPECT_GT(std::get<int>(Load()["tick"]), 700);
}

TEST_F(StoreTest, AStartOnAFullDiskLeavesNoHalfMadeFile) {
    const auto play = [&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit noRoom{0, room.rlim_max};
        // Set before Open, unlike in the test of a disk that fills up later, so even creating the
        // files fails. The limit ends with the child.
        setrlimit(RLIMIT_FSIZE, &noRoom);
        Store store;
        store.Open(folder.Path());
        store.Set("coins", 1);
        store.Flush();
    };
    EXPECT_EQ(Outcome(Spawn(play)), 0);
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_GT(std::filesystem::file_size(file.path()), 0u) << file.path();
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db.new"));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.backup.db.new"));
}

/// Counts the disk flushes of the files that SQLite opens while it lives.
class FlushCounter {
public:
    FlushCounter() {
        real_ = sqlite3_vfs_find(nullptr);
        spy_ = *real_;
        spy_.zName = "flush-counter";
        spy_.xOpen = Open;
        // Registers the spy by address and as the default, so files opened from now on pass
        // through it. The counter must therefore outlive the stores that use it, which is why the
        // test declares it first.
        sqlite3_vfs_register(&spy_, 1);
    }
    ~FlushCounter() { sqlite3_vfs_unregister(&spy_); }

    static inline int count = 0;

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        static std::map<const sqlite3_io_methods*, sqlite3_io_methods> copies;
        const int result = real_->xOpen(real_, name, file, flags, outFlags);
        // SQLite leaves pMethods null when there is no file to close after a failed open.
        if (file->pMethods) {
            // One patched table for each original: emplace keeps an existing entry. Open files
            // point into the map, whose nodes do not move when others are added.
            sqlite3_io_methods& copy = copies.emplace(file->pMethods, *file->pMethods).first->second;
            // Counts the flush and reports success without touching the disk.
            copy.xSync = [](sqlite3_file*, int) { return ++count, SQLITE_OK; };
            file->pMethods = &copy;
        }
        return result;
    }

    static inline sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs spy_;
};

TEST_F(StoreTest, AValueWrittenOnEveryTickCostsNoDiskFlush) {
    FlushCounter flushes;
    Store store;
    store.Open(folder.Path());
    // The first tick that saves anything renews the last good copy; the next starts the log afresh, and its
    // header is flushed once.
    for (int level = 1; level <= 2; ++level) {
        store.Set("level", level);
        store.Commit();
    }

    flushes.count = 0;
    for (int tick = 0; tick < 5 * 60 * 60; ++tick) {
        // The value differs on each of the 18,000 ticks, so no commit can be skipped as unchanged.
        store.Set("time left", static_cast<float>(tick));
        store.Commit();
    }
    EXPECT_EQ(flushes.count, 0);
    store.Flush();
    // Shows that the spy does see flushes, without which the zero above would prove nothing.
    EXPECT_GT(flushes.count, 0);
}

}  // namespace
}  // namespace bw::platform
