/*
 * Turns the files of a folder into one test each, named after the file, and plays each script on
 * its own Content. The names are gathered when the tests are registered, before any of them runs.
 */
#include <filesystem>

#include "driver/commands.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator("tests/scripts", none))
        names.push_back(entry.path().stem());
    // The order of a directory listing is unspecified; sorting keeps the tests in the same order
    // everywhere.
    std::ranges::sort(names);
    return names;
}

/// Every file in tests/scripts is a test.
class Scripts : public ::testing::TestWithParam<std::string> {};

TEST_P(Scripts, PlaysThrough) {
    Content content(platform::ContentFolders());
    RunCommand({content}, {.script = "tests/scripts/" + GetParam() + ".script"});
}

INSTANTIATE_TEST_SUITE_P(, Scripts, ::testing::ValuesIn(ScriptNames()),
                         [](const auto& info) { return info.param; });
// Without this, GoogleTest reports a failure when the list of scripts is empty.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scripts);

}  // namespace
}  // namespace bw
