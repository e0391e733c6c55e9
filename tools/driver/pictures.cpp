/*
 * Plays levels up to chosen moments and saves what the screen then shows. A shot or a sheet takes
 * one picture of a level, after a wait or at the end of a proof; a film takes a row of pictures
 * along a proof. A failed proof is printed and reaches the exit status, but its picture is saved
 * all the same.
 */
#include <algorithm>

#include "driver/commands.h"
#include "driver/darkroom.h"
#include "engine/core/time.h"

namespace bw {
namespace {

platform::PixelSize CellSize(const ToolContext& context, const PictureOptions& options) {
    const platform::PixelSize screen = context.playtest.size;
    // Keeps the screen's proportions, rounded down: a cell 200 wide for 540x960 is 200 * 960 / 540
    // = 355 high. Dividing first would lose the fraction.
    return {options.cellWidth, options.cellWidth * screen.height / screen.width};
}

/// A proof that goes wrong is just what one wants to see, so it is reported and the picture is still taken.
int TryProof(Playtest& playtest, LevelId level, Outcome wanted) {
    // Only a CheckFailure is turned into a status; other exceptions end the command.
    try {
        PlayProof(playtest, wanted);
        return kExitFine;
    } catch (const CheckFailure& failure) {
        fmt::print("{} FAIL {}\n", LevelName(level), failure.what());
        return kExitCheckFailed;
    }
}

int AddPicture(const ToolContext& context, LevelId level, const PictureOptions& options,
               platform::PixelSize size, std::vector<Picture>& pictures) {
    Playtest playtest(context.content, context.playtest);
    playtest.OpenLevel(level);
    const int status = options.proof ? TryProof(playtest, level, *options.proof) : kExitFine;
    if (!options.proof) playtest.Wait(options.at);
    // Capture is told only the size, so the playtest must still be alive here.
    pictures.push_back(Darkroom::Shared().Capture(size));
    return status;
}

}  // namespace

int ShotCommand(const ToolContext& context, LevelId level, const PictureOptions& options) {
    std::vector<Picture> pictures;
    const int status = AddPicture(context, level, options, context.playtest.size, pictures);
    SavePicture(pictures[0], options.output);
    return status;
}

int SheetCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                 const PictureOptions& options) {
    std::vector<Picture> pictures;
    // Joined with |=, so a later level that goes well cannot clear an earlier failure.
    int status = kExitFine;
    for (const LevelId level : levels)
        status |= AddPicture(context, level, options, CellSize(context, options), pictures);
    SavePicture(ContactSheet(pictures, options.columns), options.output);
    return status;
}

int FilmCommand(const ToolContext& context, const std::vector<LevelId>& levels,
                const PictureOptions& options) {
    constexpr int64_t kFirstTick = 80;  // The level has settled and the first move is still to come.
    // A failing proof may drag on, so its pictures are spread over at most this much.
    constexpr int64_t kLongestFilm = 20 * Time::kTicksPerSecond;
    std::vector<Picture> pictures;
    int status = kExitFine;
    for (const LevelId level : levels) {
        // A run repeats exactly: the first measures its length, so that the second can space its pictures.
        int64_t length = 0;
        for (const bool filming : {false, true}) {
            Playtest playtest(context.content, context.playtest);
            playtest.OpenLevel(level);
            int64_t tick = 0;
            int taken = 0;
            const auto take = [&] {
                pictures.push_back(Darkroom::Shared().Capture(CellSize(context, options)));
                ++taken;
            };
            // Set after OpenLevel, so that booting and loading are not counted.
            playtest.afterTick = [&] {
                ++tick;
                // With a length of 480 and 5 columns the pictures fall due at ticks 80, 180, 280,
                // 380 and 480. The max avoids a division by zero for one column.
                const int64_t due =
                    kFirstTick + (length - kFirstTick) * taken / std::max(options.columns - 1, 1);
                if (filming && taken < options.columns && tick >= due) take();
            };
            const int result = TryProof(playtest, level, options.proof.value_or(Outcome::Win));
            length = result == kExitFine ? tick : std::min(tick, kLongestFilm);
            status |= result;
            while (filming && taken < options.columns) take();
        }
    }
    // Each level has added exactly as many pictures as there are columns, so it fills its own row;
    // a proof that ended early repeats its last moment.
    SavePicture(ContactSheet(pictures, options.columns), options.output);
    return status;
}

}  // namespace bw
