/*
 * Reads a script file and runs it on a new Playtest, on request drawing after every tick and
 * printing a hash of the final state.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/commands.h"
#include "driver/darkroom.h"
#include "driver/script.h"

namespace bw {

int RunCommand(const ToolContext& context, const RunOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(options.script, error))
        throw UsageError(options.script + " is not a script file");
    std::ifstream file(options.script);
    if (!file) throw UsageError("cannot read " + options.script);
    std::ostringstream text;
    text << file.rdbuf();
    // The whole text is parsed before the game is made, so an unknown command on the last line
    // stops the run before the first line acts.
    const Script script = ParseScript(text.str(), options.script);

    Playtest playtest(context.content, context.playtest);
    if (options.draw) playtest.afterTick = [&] { Darkroom::Shared().Capture(playtest.options.size); };
    RunScript(playtest, script);
    if (options.hash && playtest.IsRunning()) fmt::print("hash={:016x}\n", World::Current().StateHash());
    return kExitFine;
}

}  // namespace bw
