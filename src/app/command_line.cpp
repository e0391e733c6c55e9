/*
 * Turns the program's arguments into a CommandLine. Defaults go in first, a random seed among
 * them, and the options that were given then overwrite theirs. If parsing stops early, for the
 * help, the version or a mistake, exitStatus is set and the caller must not start a game.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/device/device.h"
#include "frame/launch_options.h"

namespace bw {
namespace {

// Differs from the usual EXIT_FAILURE of 1, which main returns after an exception.
constexpr int kBadArguments = 2;

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    line.game.seed = std::random_device()();
    std::string size;

    CLI::App app("Brimwold: pull the pins, solve the teasers, match the tiles.", "brimwold");
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", "Brimwold " + std::string(Device::AppVersion()));
    app.add_option("--data-dir", line.dataFolder, "Keep saves and the log here (default: your data folder)")
        ->type_name("D");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->check([](const std::string& text) {
        return platform::ParsePixelSize(text) ? "" : "write it like 540x960, from 64 to 8192 each way";
    });
    app.add_option("--seed", line.game.seed, "Repeat the same random choices")->type_name("N");
    app.add_option("--level", line.game.level, "Open this level at once")
        ->type_name("MODE:N")
        ->check([](const std::string& text) { return LevelId::Parse(text) ? "" : "write it like Block:12"; });
    app.add_flag("--developer", line.game.developer, "Show the developer controls");
    app.add_flag("--verbose", line.verbose, "Print the log as well as keeping it");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for the help and the version too. Its exit prints the message and gives 0
        // for those; other codes become kBadArguments.
        line.exitStatus = app.exit(error) == 0 ? 0 : kBadArguments;
    }
    line.size = platform::ParsePixelSize(size).value_or(platform::PixelSize{});
    return line;
}

}  // namespace bw
