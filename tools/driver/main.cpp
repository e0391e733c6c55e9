/*
 * Turns the command line into one command, runs it and gives its result as the exit code. The
 * constructor binds the options to members of Tool and files an action for each command; Run
 * parses, which fills those members, then settles the data folder and the screen size, loads the
 * content and calls the action of the named command. Actions read the members only when they are
 * called, so they see the parsed values. What they throw ends in main, which prints it and picks
 * the exit code.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "driver/commands.h"
#include "driver/levels.h"
#include "driver/temp_folder.h"
#include "engine/content/content.h"
#include "platform/folders.h"

namespace bw {
namespace {

/// The command line: the shared flags, and each command with what it does.
class Tool {
public:
    Tool() {
        // Commands inherit fallthrough at the moment they are added, so this stands before the Add
        // calls. It lets a shared flag follow the command's name, as in "verify --seed 3". Exactly
        // one command is required, which Run relies on.
        app_.require_subcommand(1)->fallthrough()->failure_message(CLI::FailureMessage::help);
        app_.add_option("--data-dir", playtest_.dataFolder,
                        "Where the save is kept (default: a temporary folder)");
        app_.add_option("--content", contentFolder_, "Another content folder")->check(CLI::ExistingDirectory);
        app_.add_option("--seed", playtest_.seed, "The random seed");
        app_.add_option("--size", size_, "The screen, as WxH");
        app_.add_option("--jobs", workers_, "Levels played at once")->check(CLI::PositiveNumber);
        app_.add_flag("--developer", playtest_.developer, "Show the developer's controls");
        app_.add_flag("--verbose", playtest_.verbose, "Print the game's log");
        AddChecks();
        AddPictures();
        AddRigSheet();
    }

    int Run(int argc, char** argv) {
        try {
            app_.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help also arrives as a ParseError. For it exit prints the text and
            // returns 0, so it counts as success.
            return app_.exit(error) == 0 ? kExitFine : kExitBadInput;
        }
        // Lives until Run returns, so it outlasts the action that may keep its save there.
        const TempFolder temporary;
        const CLI::App* command = app_.get_subcommands().front();
        // Only these two commands fall back to the temporary folder. For the others an empty name
        // stays empty, and Playtest then opens no store.
        if (playtest_.dataFolder.empty() &&
            (command->get_name() == "run" || command->get_name() == "campaign"))
            playtest_.dataFolder = temporary.Path();
        const std::optional<platform::PixelSize> size = platform::ParsePixelSize(size_);
        if (!size) throw UsageError(fmt::format("'{}' is not a size such as 540x960", size_));
        playtest_.size = *size;
        Content content(platform::ContentFolders(contentFolder_));
        return actions_.at(command)({content, playtest_, workers_});
    }

private:
    using Action = std::function<int(const ToolContext&)>;

    // The parser owns the command and keeps it at one address, so the pointer can be the key by
    // which Run finds the action. The returned reference is for adding the command's own options.
    CLI::App& Add(const char* name, const char* description, Action action) {
        CLI::App* command = app_.add_subcommand(name, description);
        actions_[command] = std::move(action);
        return *command;
    }

    // Call this only after parsing: before that names_ is empty, and an empty list selects all
    // levels.
    std::vector<LevelId> Levels(const ToolContext& context) const {
        return SelectLevels(context.content, names_);
    }

    void AddChecks() {
        CLI::App& run = Add("run", "Play a script",
                            [this](const ToolContext& context) { return RunCommand(context, run_); });
        run.add_option("SCRIPT", run_.script)->required();
        run.add_flag("--draw", run_.draw, "Draw every tick");
        run.add_flag("--hash", run_.hash, "Print the state hash at the end");

        CLI::App& verify = Add("verify", "Play the levels' proofs", [this](const ToolContext& context) {
            return VerifyCommand(context, Levels(context), verify_);
        });
        verify.add_option("LEVELS", names_, "Block:12, Block:1-40 or Block (default: all)");
        verify.add_option("--seeds", verify_.seeds, "A range such as 1-10");
        verify.add_option(
            "--pace", verify_.pace,
            "Stretches the waits between moves: 1.5, a list such as 1.15,2.2, or 1-3 in steps of "
            "0.1 (1-3/0.25 in others)");
        verify
            .add_option("--pictures", verify_.pictures,
                        "A folder for a picture of each failing run's last moment")
            ->check(CLI::ExistingDirectory);

        Add("survey", "Try the moves of pin-pull levels in other orders", [this](const ToolContext& context) {
            return SurveyCommand(context, Levels(context));
        }).add_option("LEVELS", names_, "As for verify");
        Add("campaign", "Play every level that a player can open, through the screens", CampaignCommand);

        CLI::App& monkey = Add("monkey", "Press and drag at random", [this](const ToolContext& context) {
            return MonkeyCommand(context, monkey_);
        });
        monkey.add_option("--ticks", monkey_.ticks, "For each seed")->check(CLI::PositiveNumber);
        monkey.add_option("--seeds", monkey_.seeds,
                          "A range such as 1-20; even seeds start from a late save");

        CLI::App& fuzz = Add("fuzz", "Feed the game damaged files", [this](const ToolContext& context) {
            // expected(1) below leaves exactly one word in names_, which becomes the enum value
            // only when the command runs.
            fuzz_.target = static_cast<FuzzTarget>(Arguments(names_).Choice(EnumNames<FuzzTarget>()));
            return FuzzCommand(context, fuzz_);
        });
        fuzz.add_option("TARGET", names_, "content, save, settings or remote")->required()->expected(1);
        fuzz.add_option("--seconds", fuzz_.seconds, "0 runs the one case of --seed")
            ->check(CLI::NonNegativeNumber);

        Add("lint", "Load all content and check its texts", LintCommand);
        Add("components", "List the components and how many levels and scenes hold each", ComponentsCommand);
    }

    void AddPictures() {
        AddPicture("shot", "Take a picture of a level",
                   [](const auto& context, const auto& levels, const auto& options) {
                       // Counts the levels found, not the words typed: Block:1-3 is one word but
                       // three levels, so it is refused.
                       if (levels.size() != 1) throw UsageError("a shot is of one level");
                       return ShotCommand(context, levels[0], options);
                   });
        AddPicture("sheet", "Make a contact sheet of levels", SheetCommand);
        AddPicture("film", "Make a strip of moments from each level's proof", FilmCommand);
    }

    // The levels and the output share one list of words. "sheet Block:1-4 out.png" fills names_
    // with two; the last moves to picture_.output and Block:1-4 is left for Levels. After "sheet
    // out.png" nothing is left, which means all levels. The option is required, so back() has a
    // word to give.
    void AddPicture(const char* name, const char* description,
                    int (*take)(const ToolContext&, const std::vector<LevelId>&, const PictureOptions&)) {
        CLI::App& command = Add(name, description, [this, take](const ToolContext& context) {
            picture_.output = names_.back();
            names_.pop_back();
            // Catches a forgotten output: in "sheet Block:12" the level would otherwise be taken
            // for the picture's name.
            if (!picture_.output.ends_with(".png"))
                throw UsageError("the last argument is the picture, OUT.png");
            const std::vector<LevelId> levels = Levels(context);
            if (levels.empty()) throw UsageError("there are no levels");
            return take(context, levels, picture_);
        });
        command.add_option("LEVELS", names_, "The levels, then OUT.png")->required();
        command.add_option("--at", picture_.at, "Seconds into the level")->check(CLI::NonNegativeNumber);
        // Both flags set the same optional. While it is empty, a shot or a sheet is taken at --at
        // seconds and a film follows the win proof.
        command.add_flag_callback(
            "--win", [this] { picture_.proof = Outcome::Win; }, "At the result of the win proof");
        command.add_flag_callback(
            "--lose", [this] { picture_.proof = Outcome::Lose; }, "At the result of the lose proof");
        command.add_option("--columns", picture_.columns, "Pictures in a row")->check(CLI::Range(1, 40));
        command.add_option("--cell", picture_.cellWidth, "The width of each")->check(CLI::Range(32, 2000));
    }

    void AddRigSheet() {
        CLI::App& command = Add("rig", "Make a sheet of a rig's clips or skins",
                                [this](const ToolContext& context) { return RigCommand(context, rig_); });
        command.add_option("NAME", rig_.rig)->required();
        command.add_option("OUT", rig_.output)->required();
        command.add_option("--skin", rig_.skin, "The skin to wear");
        command.add_option("--clips", rig_.clips, "Only these, as a,b,c")->delimiter(',');
        command.add_flag("--skins", rig_.allSkins, "One picture of each skin");
        command.add_option("--frames", rig_.frames, "Pictures of each clip")->check(CLI::Range(1, 40));
        command.add_option("--columns", rig_.columns, "Pictures in a row")->check(CLI::Range(1, 40));
        command.add_option("--cell", rig_.cell, "The side of each")->check(CLI::Range(32, 2000));
    }

    CLI::App app_{"Plays, checks and photographs Brimwold without a window.", "brimwold-tool"};
    std::map<const CLI::App*, Action> actions_;
    PlaytestOptions playtest_;
    std::string contentFolder_;
    std::string size_ = "540x960";
    // hardware_concurrency may return 0 when the number is unknown, so max keeps at least one
    // worker.
    int workers_ = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // The positional words of whichever command runs. They can share one list because a single
    // command runs in a process.
    std::vector<std::string> names_;
    RunOptions run_;
    VerifyOptions verify_;
    MonkeyOptions monkey_;
    FuzzOptions fuzz_;
    PictureOptions picture_;
    RigSheetOptions rig_;
};

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
    try {
        return bw::Tool().Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        // These two types blame the input; other exceptions count as a failed check. Casting
        // pointers gives null for a type that does not match, where casting references would
        // throw.
        const bool badInput =
            dynamic_cast<const bw::UsageError*>(&error) || dynamic_cast<const bw::ContentError*>(&error);
        return badInput ? bw::kExitBadInput : bw::kExitCheckFailed;
    }
}
