#pragma once

#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/host/level_host.h"

namespace bw {

/// The player steps a number up and down and confirms it; after a wrong one he may go on.
class N52 : public LevelHost {
public:
    int value = 0;
    int defaultValue = 0;
    std::string answer;  ///< Decimal text. Items may rewrite it while the level runs.
    Ref<TextDrawable> tex;
    Ref<Object> wrongPositionShow;  ///< Where the wrong-answer mark shows; empty for the middle.

    N52() : LevelHost({.startWait = 0, .winWait = 0.1f, .loseEndsGame = false, .loseWait = 0.1f}) {}
    static void Describe(Schema<N52>& s);

    void StartLevel() override;
    void Add() { Show(value + 1); }
    /// Stops at 0.
    void Sub();
    /// Wins or loses, and tells which. The caller looks at the play gate.
    bool Check();

private:
    void OnLose() override;
    void Show(int number);
};

}  // namespace bw
