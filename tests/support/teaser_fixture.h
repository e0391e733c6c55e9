#pragma once

#include <fmt/format.h>

#include "frame/flow/game_controller.h"
#include "support/game_fixture.h"

namespace bw {

/// The whole game, round a small teaser that the test writes.
class TeaserFixture : public GameFixture {
protected:
    /// Opens a level made of these things, in place of the mode's first.
    void Open(const std::string& mode, const std::string& things) {
        content.AddFile("levels/" + mode + "/Level 1.yaml", "use: teaser/iq\nthings:" + things);
        Play("level " + mode + ":1\nwait 1");
    }

    /// The results so far, such as "LLW".
    static std::string Results() {
        std::string letters;
        for (const AttemptResult& result : GameController::Instance->results)
            letters += result.won ? 'W' : 'L';
        return letters;
    }

    static int Attempts() { return GameController::Instance->playCount; }
};

/// A shipped teaser played off its proof's path, and the results it must give ("" when it must not end).
struct Attempt {
    const char* name;
    const char* level;
    const char* moves;
    const char* results;
};

/// Runs a table of attempts, each on a fresh game.
class AttemptTable : public TeaserFixture, public ::testing::WithParamInterface<Attempt> {
public:
    static std::string Name(const ::testing::TestParamInfo<Attempt>& info) { return info.param.name; }

protected:
    /// The level settles for `settle` seconds before the moves, and the result gets `after` seconds to come.
    void PlayAndCheck(std::string_view settle, std::string_view after) {
        Play(
            fmt::format("level {}\nwait {}\n{}\nwait {}", GetParam().level, settle, GetParam().moves, after));
        EXPECT_EQ(Results(), GetParam().results);
    }
};

}  // namespace bw
