#include <algorithm>
#include <map>
#include <numeric>

#include <fmt/ranges.h>

#include "driver/commands.h"
#include "driver/target.h"
#include "engine/render/camera.h"
#include "frame/flow/level_map.h"
#include "pinpull/pins/touch_pin.h"
#include "pinpull/pins/touch_side_pin.h"

namespace bw {
namespace {

/// Up to this many moves every order is tried; beyond it, a sample.
constexpr size_t kMostMovesInFull = 5;
constexpr int kSampledOrders = 120;
/// The least that a guessing player waits after a move, and the most after the last.
constexpr float kPauseSeconds = 2.5f;
constexpr float kPatienceSeconds = 10;
constexpr float kGlanceSeconds = 0.5f;
constexpr int kMostGlances = 16;
constexpr float kStandingStill = 0.05f;

/// One thing that the player does, and the seconds that it needs to take effect.
struct Move {
    Script lines;
    float pause = kPauseSeconds;
};

using Order = std::vector<int>;

/// Cuts a proof into its moves. The lines of a finger that stays down are one move.
std::vector<Move> MovesOf(const Script& proof) {
    std::vector<Move> moves;
    int fingersDown = 0;
    for (const ScriptLine& line : proof) {
        const std::vector<std::string>& words = line.words;
        if (words.size() < 2) continue;
        if (fingersDown == 0 && (words[0] == "wait" || words[0] == "until")) {
            if (!moves.empty() && words[0] == "wait")
                moves.back().pause = std::max(kPauseSeconds, Arguments({words[1]}).Number());
            continue;
        }
        if (fingersDown == 0) moves.emplace_back();
        moves.back().lines.push_back(line);
        if (words[0] == "finger" && words.size() > 2)
            fingersDown += (words[2] == "down") - (words[2] == "up");
    }
    return moves;
}

bool Touches(const Move& move, const Object& pin) {
    return std::ranges::any_of(move.lines[0].words, [&](const std::string& word) {
        const Ref<Object> named = FindShown(word.substr(0, word.find('@')));
        return named && (pin.IsWithin(*named) || named->IsWithin(pin));
    });
}

/// The moves of the win, those that only the loss makes, and a tap on every pin that neither touches.
std::vector<Move> AllMoves(Playtest& playtest, LevelId level) {
    const Proof proof = Proof::Of(playtest.content, level);
    std::vector<Move> moves = MovesOf(proof.win);
    for (const Move& move : MovesOf(proof.lose.value_or(Script{}))) {
        const auto same = [&](const Move& other) { return other.lines[0].words == move.lines[0].words; };
        if (std::ranges::none_of(moves, same)) moves.push_back(move);
    }
    playtest.OpenLevel(level);
    LookAtLevel(playtest);
    for (const Ref<Component>& pin : CurrentMap()->Owner().GetComponentsInChildren<Component>()) {
        if (!pin.As<TouchPin>() && !pin.As<TouchSidePin>()) continue;
        if (std::ranges::any_of(moves, [&](const Move& move) { return Touches(move, pin->Owner()); }))
            continue;
        const Vec2 point = Camera::Main()->ScreenToWorld(PressPoint(pin->Owner()));
        moves.push_back(
            {{ScriptLine::Parse(fmt::format("tap {},{}", point.x, point.y), pin->Owner().Path())}});
    }
    return moves;
}

std::vector<Order> OrdersOf(size_t count, uint64_t seed) {
    Order order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<Order> orders{order};
    if (count <= kMostMovesInFull) {
        while (std::next_permutation(order.begin(), order.end())) orders.push_back(order);
        return orders;
    }
    RandomStream random(seed);
    orders.assign(kSampledOrders, order);
    for (Order& sample : orders) random.Shuffle(sample);
    return orders;
}

class Surveyor {
public:
    Surveyor(const ToolContext& context, LevelId level) : context_(context), level_(level) {
        Playtest playtest(context.content, context.playtest);
        moves_ = AllMoves(playtest, level);
    }

    std::string Run() {
        const std::vector<Order> orders = OrdersOf(moves_.size(), context_.playtest.seed);
        int wins = 0;
        std::vector<std::string> undecided;
        for (const Order& order : orders) {
            const std::optional<Outcome> outcome = Play(order);
            wins += outcome == Outcome::Win;
            if (!outcome) undecided.push_back(Describe(order));
        }
        // A run that ends in neither a win nor a loss leaves the player looking at a level that stands still.
        std::string report =
            fmt::format("moves={} lucky={:.2f} undecided={}", moves_.size(),
                        static_cast<double>(wins) / static_cast<double>(orders.size()), undecided.size());
        for (const std::string& order : undecided) report += fmt::format("\n  undecided: {}", order);
        return report;
    }

private:
    std::string Describe(const Order& order) const {
        std::string text;
        for (const int index : order) {
            const std::vector<std::string>& words = moves_[index].lines[0].words;
            text += fmt::format("{}[{}]", text.empty() ? "" : ", ", fmt::join(words, " "));
        }
        return text;
    }

    std::optional<Outcome> Play(const Order& order) {
        // A run repeats exactly, so an opening that has decided the level once decides it again.
        for (auto end = order.begin(); end != order.end(); ++end) {
            if (const auto known = openings_.find({order.begin(), end + 1}); known != openings_.end())
                return known->second;
        }
        Playtest playtest(context_.content, context_.playtest);
        playtest.OpenLevel(level_);
        LookAtLevel(playtest);
        Order made;
        for (const int index : order) {
            made.push_back(index);
            const Move& move = moves_[index];
            const float pause = made.size() == order.size() ? kPatienceSeconds : move.pause;
            if (const std::optional<Outcome> outcome = Make(playtest, move, pause))
                return openings_[made] = *outcome;
        }
        return std::nullopt;
    }

    /// In another order a move's target may be gone or out of view; the player then has nothing to do.
    static std::optional<Outcome> Make(Playtest& playtest, const Move& move, float pause) {
        const ResultWatch results;
        try {
            RunScript(playtest, move.lines);
        } catch (const CheckFailure&) {
            if (World::Current().FaultCount() > 0) throw;
        }
        if (!results.First()) PlayMoves(playtest, {}, pause);
        // Nobody pulls another pin while the hero is on his way, or while the level is counting down its end.
        for (int glances = 0; glances < kMostGlances && !results.First(); ++glances) {
            const Ref<LevelActor> hero = CurrentMap()->torvik;
            const Vec2 before = hero ? hero->Position() : Vec2{};
            PlayMoves(playtest, {}, kGlanceSeconds);
            const bool walking = hero && Distance(hero->Position(), before) > kStandingStill;
            if (!walking && !CurrentMap()->isFinished) break;
        }
        return results.First();
    }

    const ToolContext& context_;
    LevelId level_;
    std::vector<Move> moves_;
    std::map<Order, Outcome> openings_;
};

}  // namespace

int SurveyCommand(const ToolContext& context, std::vector<LevelId> levels) {
    std::erase_if(levels, [](LevelId level) {
        return level.mode != GameMode::Block && level.mode != GameMode::Gold &&
               level.mode != GameMode::Halloween;
    });
    return ReportLevels(context, levels,
                        [](const ToolContext& fresh, LevelId level) { return Surveyor(fresh, level).Run(); })
        .status;
}

}  // namespace bw
