#include <set>

#include "driver/commands.h"
#include "driver/inventory.h"
#include "driver/levels.h"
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
            content.Asset<RigData>(path);
        } catch (const ContentError& error) {
            report.Add(error.what(), kExitBadInput);
        }
    }
}

void CheckProofs(Content& content, Report& report) {
    for (const LevelId level : SelectLevels(content, {})) {
        try {
            Proof::Of(content, level);
        } catch (const ContentError& error) {
            report.Add(error.what(), kExitBadInput);
        }
    }
}

}  // namespace

int LintCommand(const ToolContext& context) {
    Report report;
    VisitShippedContent(
        context.content, [](const std::string&, Object&) {},
        [&](const std::string& message) { report.Add(message, kExitBadInput); });
    CheckProofs(context.content, report);
    CheckRigs(context.content, report);
    CheckPictures(context.content, report);
    return report.Status();
}

}  // namespace bw
