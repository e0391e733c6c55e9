/*
 * Checks that a log reopened for each line stays within its limit and moves older lines to a
 * second file.
 */
#include "platform/log_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/temp_folder.h"

namespace bw::platform {
namespace {

TEST(LogFileTest, KeepsTheNewestLinesWithinItsLimitAcrossRuns) {
    constexpr size_t kLimit = 100;
    TempFolder folder;
    LogFile(folder.Path(), kLimit).Write(std::string(3 * kLimit, 'x'));
    EXPECT_EQ(folder.Read("brimwold.log").size(), kLimit);

    for (int run = 0; run < 50; ++run) LogFile(folder.Path(), kLimit).Write("run " + std::to_string(run));
    EXPECT_LE(folder.Read("brimwold.log").size(), kLimit);
    EXPECT_LE(folder.Read("brimwold.old.log").size(), kLimit);
    // Two-digit runs take 7 bytes a line, so runs 37 to 49 make 91 bytes and fit within one file's
    // limit.
    EXPECT_THAT(folder.Read("brimwold.old.log") + folder.Read("brimwold.log"),
                ::testing::AllOf(::testing::HasSubstr("run 37\nrun 38\n"), ::testing::EndsWith("run 49\n")));
}

}  // namespace
}  // namespace bw::platform
