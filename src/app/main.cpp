/*
 * Runs the program from its arguments to its exit status. main either returns the status that the
 * command line settled on or calls Play, which opens the data folder, the log, the window and the
 * devices and starts the game on them. RunUntilQuit then alternates ticks and pictures until the
 * host asks to quit. A std::exception that escapes from any of this is printed by main and becomes
 * EXIT_FAILURE.
 */
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "platform/folders.h"
#include "platform/log_file.h"
#include "platform/sdl_host.h"
#include "platform/sdl_input.h"
#include "platform/window.h"

namespace bw {
namespace {

constexpr int kPausedNapMilliseconds = 1000;

// The sink keeps references to the file and the clock, so both must outlive every copy of it.
LogSink LogTo(platform::LogFile& file, const platform::Clock& clock, bool alsoToConsole) {
    return [&file, &clock, alsoToConsole](LogLevel level, std::string_view text) {
        const char* mark = level == LogLevel::Error     ? "error: "
                           : level == LogLevel::Warning ? "warning: "
                                                        : "";
        const std::string time = DateTime::FromMilliseconds(clock.LocalMilliseconds()).ToString();
        const std::string line = fmt::format("{:23} {}{}", time, mark, text);
        file.Write(line);
        if (alsoToConsole) std::fprintf(stderr, "%s\n", line.c_str());
    };
}

void RunUntilQuit(Game& game, platform::Window& window, platform::SdlInput& input,
                  const platform::Host& host) {
    FramePacer pacer(FramePacer::Clock::now());
    while (!host.IsQuitRequested()) {
        if (game.IsPaused()) {
            input.Wait(kPausedNapMilliseconds);
            game.Tick();
            // Starts the timing afresh, or the time spent paused would count as ticks owed and up
            // to 5 of them would run at once on return.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        std::this_thread::sleep_until(pacer.NextTick());
        // Woken 40 ms after a tick was due, at 60 ticks a second, this runs 3 of them: 1 plus 40 /
        // 16.7 rounded down.
        for (int due = pacer.TakeDueTicks(FramePacer::Clock::now()); due > 0; --due) game.Tick();
        // One of these ticks may have paused the game, and then this picture is skipped.
        if (game.IsPaused()) continue;
        game.Draw();
        window.Present();
    }
}

void Play(const CommandLine& line) {
    const std::string dataFolder = line.dataFolder.empty() ? platform::DefaultDataFolder() : line.dataFolder;
    // First, so that a second copy is refused before it shows a window or touches the log.
    platform::Store store;
    store.Open(dataFolder);

    platform::SystemClock clock;
    platform::LogFile logFile(dataFolder);
    const LogSink log = LogTo(logFile, clock, line.verbose);
    log(LogLevel::Info, fmt::format("Brimwold {}, seed {}", Device::AppVersion(), line.game.seed));

    Content content(platform::ContentFolders());
    platform::Window window(platform::Window::Kind::OnScreen, line.size, "Brimwold");
    window.SetIcon(content.Locate("art/ui/app_icon.svg"));
    platform::SdlHost host(dataFolder);
    platform::SdlInput input(window, host);

    std::string audioProblem;
    // The device is used below even after a problem was reported, so the call has to return one
    // either way.
    const auto audio = platform::OpenAudioDevice(audioProblem);
    if (!audioProblem.empty()) log(LogLevel::Warning, "Playing without sound: " + audioProblem);
    std::vector<std::string> sounds;
    for (const std::string& path : content.Files("audio", ".ogg")) sounds.push_back(content.Locate(path));
    audio->Prepare(sounds);
    platform::Network network;

    // Declared last and so destroyed first, while the content, the log and the devices that it was
    // given still exist.
    Game game(content, {clock, store, input, window, host, *audio, network}, line.game, log);
    RunUntilQuit(game, window, input, host);
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
    try {
        const bw::CommandLine line = bw::ReadCommandLine(argc, argv);
        if (line.exitStatus) return *line.exitStatus;
        bw::Play(line);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
