/*
 * Checks the shipped content without playing it through: authored texts, proofs, rigs and
 * pictures, then the texts in the running game if everything loaded. The checks feed one Report,
 * which prints the problems as they come and keeps the worst status for the exit.
 */
#include <set>

#include "driver/commands.h"
#include "driver/inventory.h"
#include "driver/levels.h"
#include "driver/text_checks.h"
#include "engine/animation/rig_data.h"
#include "engine/render/svg_check.h"
#include "frame/flow/level_manager.h"

namespace bw {
namespace {

/// Prints each problem once, however many levels share it.
class Report {
public:
    void Add(const std::string& problem, ExitStatus status) {
        if (problems_.insert(problem).second) fmt::print("{}\n", problem);
        // The larger value is the graver one, so bad input (2) is not lowered by a failed check
        // (1) that comes later.
        status_ = std::max(status_, status);
    }
    ExitStatus Status() const { return status_; }

private:
    std::set<std::string> problems_;
    ExitStatus status_ = kExitFine;
};

void CheckPictures(Content& content, Report& report) {
    for (const std::string& path : content.Files("art", ".svg")) {
        for (const std::string& feature : UnsupportedSvgFeatures(content.Read(path))) {
            report.Add(fmt::format("{}:{}", path, feature), kExitCheckFailed);
        }
    }
}

/// Also those that no level uses yet.
void CheckRigs(Content& content, Report& report) {
    for (const std::string& path : content.Files("rigs", ".yaml")) {
        try {
            // Loaded only to see whether it throws; the rig itself is not used.
            content.Asset<RigData>(path);
        } catch (const ContentError& error) {
            report.Add(error.what(), kExitBadInput);
        }
    }
}

void CheckProofs(Content& content, Report& report) {
    for (const LevelId level : SelectLevels(content, {})) {
        try {
            // Here too only the error matters. Each level is tried on its own, so one bad proof
            // does not hide the others.
            Proof::Of(content, level);
        } catch (const ContentError& error) {
            report.Add(error.what(), kExitBadInput);
        }
    }
}

}  // namespace

int LintCommand(const ToolContext& context) {
    Report report;
    const Complain complain = [&](const std::string& problem) { report.Add(problem, kExitCheckFailed); };
    VisitShippedContent(
        context.content,
        [&](const std::string& path, Object& tree) { CheckAuthoredTexts(path, tree, complain); },
        [&](const std::string& message) { report.Add(message, kExitBadInput); });
    CheckProofs(context.content, report);
    CheckRigs(context.content, report);
    // An unsupported feature is a failed check and not bad input, so it does not keep the game
    // from being walked through below.
    CheckPictures(context.content, report);
    // The game cannot be walked through while some of its content does not load.
    if (report.Status() != kExitBadInput) CheckTextsInGame(context.content, complain);
    return report.Status();
}

}  // namespace bw
