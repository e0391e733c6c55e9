#pragma once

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

}  // namespace bw
