/*
 * Replays the recorded moves of a level on a Playtest and judges them by the result that the game
 * itself notes down. Proof::Of reads the moves from the level's template, PlayProof picks the
 * winning or the losing list, and PlayMoves runs it line by line. A ResultWatch sees only results
 * that come after its own making, so it has to be made before the moves it judges, while
 * GameController::Instance exists.
 */
#include "driver/proof.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "frame/flow/game_controller.h"

namespace bw {
namespace {

constexpr float kLookSeconds = 1.5f;
constexpr float kPatienceSeconds = 30;

Script ReadMoves(const Node& list) {
    Script moves;
    for (const Node& move : list.AsList()) {
        try {
            moves.push_back(ScriptLine::Parse(move.AsText(), move.Place()));
        } catch (const UsageError& error) {
            // A bad move here is a mistake in the level's content, so the parser's UsageError
            // becomes the ContentError that Proof::Of promises.
            throw ContentError(error.what());
        }
        // A proof acts only as a player could.
        for (const char* word : {"pref", "level", "play", "boot", "restart", "launch"}) {
            if (!moves.back().words.empty() && moves.back().words[0] == word)
                move.Fail(fmt::format("a proof cannot use '{}'", word));
        }
    }
    return moves;
}

const char* Describe(Outcome outcome) {
    return outcome == Outcome::Win ? "win" : "lose";
}

}  // namespace

Proof Proof::Of(Content& content, LevelId level) {
    const Node& node = content.Template(LevelPath(level.mode, level.number)).At("proof");
    node.AllowOnly({"win", "lose", "timed", "idle"});
    Proof proof{.win = ReadMoves(node.At("win"))};
    if (const Node* lose = node.Find("lose")) proof.lose = ReadMoves(*lose);
    if (const Node* timed = node.Find("timed")) proof.timed = timed->AsBool();
    // The index in this list is cast straight to Outcome, so the names must stand in the order of
    // the enum: "win" is 0, "lose" is 1.
    if (const Node* idle = node.Find("idle"))
        proof.idle = static_cast<Outcome>(DecodeChoice(*idle, {"win", "lose"}));
    return proof;
}

// The count so far is the index that the next result will get: after two results earlier_ is 2,
// and First() reads results[2] once it is there.
ResultWatch::ResultWatch() : earlier_(GameController::Instance->results.Count()) {}

std::optional<Outcome> ResultWatch::First() const {
    const List<AttemptResult>& results = GameController::Instance->results;
    if (!results.HasIndex(earlier_)) return std::nullopt;
    return results[earlier_].won ? Outcome::Win : Outcome::Lose;
}

void LookAtLevel(Playtest& playtest) {
    playtest.Wait(kLookSeconds * playtest.pace);
}

// Once a result is in, the remaining moves are skipped. Patience runs from the end of the last
// move, so the waits inside a script do not use it up; an empty script simply waits for a result.
std::optional<Outcome> PlayMoves(Playtest& playtest, const Script& moves, float patience) {
    const ResultWatch results;
    for (const ScriptLine& move : moves) {
        if (!results.First()) move.Run(playtest);
    }
    const double deadline = Time::RealNow() + patience;
    while (!results.First() && Time::RealNow() < deadline) playtest.Tick();
    // A skipped line may have been the one that lifts a finger, so whatever is still down is
    // released here.
    playtest.LiftAll();
    return results.First();
}

void PlayProof(Playtest& playtest, Outcome wanted) {
    playtest.WaitUntil(
        [] {
            return GameController::Instance && GameController::Instance->IsInLevel() &&
                   !GameController::Instance->isLevelDone;
        },
        "a level to begin");
    const LevelId level{GameController::Instance->currentMode, GameController::Instance->currentLevel};
    const Proof proof = Proof::Of(playtest.content, level);
    if (wanted == Outcome::Lose && !proof.lose) throw CheckFailure(LevelName(level) + " has no lose proof");

    // Watching starts before the look, so a level that ends by itself meanwhile counts as the
    // result and no move is made.
    const ResultWatch results;
    const float pace = playtest.pace;
    if (proof.timed) {
        playtest.pace = 1;
    } else {
        LookAtLevel(playtest);
    }
    if (!results.First())
        PlayMoves(playtest, wanted == Outcome::Win ? proof.win : *proof.lose, kPatienceSeconds);
    playtest.pace = pace;

    // An empty optional equals neither outcome, so a level without a result fails here as well.
    if (results.First() == wanted) return;
    const char* instead = !results.First() ? "has no result" : wanted == Outcome::Win ? "loses" : "wins";
    throw CheckFailure(fmt::format("the {} proof {}", Describe(wanted), instead));
}

}  // namespace bw
