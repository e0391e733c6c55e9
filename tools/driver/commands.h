#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/playtest.h"
#include "driver/proof.h"

/// The tool's commands (docs/tools.md). Each prints its own lines and returns the exit status.
namespace bw {

enum ExitStatus { kExitFine = 0, kExitCheckFailed = 1, kExitBadInput = 2 };

/// What all commands share.
struct ToolContext {
    Content& content;
    PlaytestOptions playtest;
    int workers = 1;
};

/// Counts the levels that a command has played.
struct Tally {
    void Count(ExitStatus outcome);
    /// Prints the closing line and gives the exit status.
    int Print() const;

    int passed = 0;
    int failed = 0;
    ExitStatus status = kExitFine;
};

/// Examines the levels in parallel, on saves that live in memory, and prints a line for each: what `examine`
/// returns, or FAIL and what it throws.
Tally ReportLevels(const ToolContext& context, const std::vector<LevelId>& levels,
                   const std::function<std::string(const ToolContext&, LevelId)>& examine);

struct RunOptions {
    std::string script;
    bool draw = false;  ///< Draw every tick, to show that drawing changes nothing.
    bool hash = false;  ///< Print the state hash at the end.
};
int RunCommand(const ToolContext& context, const RunOptions& options);

struct VerifyOptions {
    std::string seeds;       ///< "1-10"; empty for the one seed of the context.
    std::string pace = "1";  ///< One pace, a list, or ranges: see `SelectPaces`.
    std::string pictures;    ///< Where each failing run leaves a picture of its last moment; empty for none.
};
int VerifyCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                  const VerifyOptions& options);

/// Leaves out the levels of the other modes.
int SurveyCommand(const ToolContext& context, std::vector<LevelId> levels);
int CampaignCommand(const ToolContext& context);

struct MonkeyOptions {
    int ticks = 10'000;  ///< For each seed.
    std::string seeds;
};
int MonkeyCommand(const ToolContext& context, const MonkeyOptions& options);

BW_ENUM(FuzzTarget, content, save, settings, remote);
struct FuzzOptions {
    FuzzTarget target = FuzzTarget::content;
    int seconds = 10;  ///< 0 runs the one case of the context's seed.
};
int FuzzCommand(const ToolContext& context, const FuzzOptions& options);

struct PictureOptions {
    std::string output;
    float at = 1.5f;               ///< Seconds into the level.
    std::optional<Outcome> proof;  ///< Take the picture at the result of this proof instead.
    int columns = 6;
    int cellWidth = 300;
};
int ShotCommand(const ToolContext& context, LevelId level, const PictureOptions& options);
int SheetCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                 const PictureOptions& options);
/// One row for each level, of moments from its first picture to the result of a proof, whatever that is.
int FilmCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                const PictureOptions& options);

struct RigSheetOptions {
    std::string rig;
    std::string output;
    std::string skin;
    std::vector<std::string> clips;  ///< Empty: all.
    bool allSkins = false;           ///< One picture of each skin instead of several of each clip.
    int frames = 6;
    int columns = 12;
    int cell = 160;
};
int RigCommand(const ToolContext& context, const RigSheetOptions& options);

int LintCommand(const ToolContext& context);
int ComponentsCommand(const ToolContext& context);

}  // namespace bw
