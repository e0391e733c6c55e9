/*
 * Plays the game with random input and reports engine faults and states that no button leads out
 * of. MonkeyCommand hands one run per seed to the workers, and each run is a Monkey with its own
 * Playtest. Its loop performs one random act, now and then checks that the home screen can still
 * be reached, and then moves the fault lines from the game's log to the report. Time is counted in
 * ticks by a hook that Playtest calls, so ticks spent inside gestures, waits and restarts count
 * too.
 */
#include "driver/monkey.h"

#include <algorithm>
#include <array>

#include "driver/commands.h"
#include "driver/gestures.h"
#include "driver/levels.h"
#include "driver/workers.h"
#include "engine/core/parse.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "frame/flow/game_controller.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

// Counted from the end of the last check, so the ticks that a check itself uses do not bring the
// next one closer.
constexpr int kTicksBetweenHomeChecks = 2500;
constexpr float kSecondsToGetHome = 90;
// Run picks faults out of the game's log by this prefix and MonkeyCommand counts them by it, so it
// must match the text that the game logs.
constexpr std::string_view kFaultLine = "engine fault: ";
constexpr std::string_view kStuckLine = "stuck: ";

/// What can befall a phone, as script lines.
const List<std::string> kMishaps{"key back",
                                 "key back",
                                 "key back",
                                 "key enter",
                                 "key backspace",
                                 "type 7",
                                 "type -0.5e",
                                 "type 99999999999",
                                 "shake",
                                 "tilt 0.8 -0.5",
                                 "tilt -0.8 -0.5",
                                 "tilt 0 -1",
                                 "orient portrait",
                                 "orient portrait-upside-down",
                                 "orient landscape-left",
                                 "orient face-down",
                                 "battery charging 50",
                                 "battery discharging 3",
                                 "app blur",
                                 "app focus",
                                 "app low-memory",
                                 "clock +31m",
                                 "clock +3d",
                                 "clock -2h",
                                 "network off",
                                 "network on",
                                 "network on",
                                 "ads reward",
                                 "ads close",
                                 "ads fail"};

/// The buttons that a player who wants to go home presses first.
constexpr std::array<std::string_view, 7> kWaysOut{"ToHome", "Home",    "Close",   "Ok",
                                                   "Later",  "Decline", "Continue"};

// Leaves out buttons that a press would not reach, so a tap on one of these is not wasted on
// something in front of it.
List<Ref<Object>> PressableButtons() {
    List<Ref<Object>> buttons;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (Ui::PressReaches(button->Owner())) buttons.push_back(button->Owner());
    }
    return buttons;
}

class Monkey {
public:
    // The game itself is seeded with options.seed; the complement gives the monkey's choices
    // another seed that still follows from the same number. An empty selection fills levels_ with
    // all levels.
    Monkey(Content& content, const PlaytestOptions& options, NetworkUse network)
        : playtest_(content, options),
          random_(~options.seed),
          levels_(SelectLevels(content, {})),
          network_(network) {
        playtest_.devices.network.switchedOn = network == NetworkUse::Switched;
        // Otherwise Tick would throw at the first fault. This way play goes on and the faults are
        // gathered from the log.
        playtest_.stopAtFault = false;
        playtest_.afterTick = [this] { ++ticks_; };
    }

    // Booting already counts towards the ticks. An act is not cut short, so a run may overshoot.
    // The second half of the check's condition makes the last round end with a check: with 3000
    // ticks and a first check that ends at 2600, the next would be due at 5100, but one still
    // comes once 3000 is reached.
    std::string Run(int ticks) {
        playtest_.Boot();
        if (playtest_.options.seed % 2 == 0) MakeLateSave();
        for (int nextCheck = kTicksBetweenHomeChecks; ticks_ < ticks;) {
            Act();
            // The game asked to be closed, so it is started again and the run goes on.
            if (playtest_.devices.host.TakeQuitRequest()) playtest_.Restart();
            if (ticks_ >= nextCheck || ticks_ >= ticks) {
                CheckWayHome();
                nextCheck = ticks_ + kTicksBetweenHomeChecks;
            }
            // The exchange leaves the log empty, so a fault is noted once. Restart keeps the log,
            // so faults from before a restart are found as well. The tick in the note is that of
            // this collection, which may be later than the fault.
            for (const std::string& line : std::exchange(playtest_.log, {})) {
                if (line.starts_with(kFaultLine)) Note(line);
            }
        }
        return report_;
    }

private:
    void MakeLateSave() {
        for (int index = 0; index < kModeCount; ++index) {
            const auto mode = static_cast<GameMode>(index);
            const int total = LevelManager::Instance->GetTotalLevel(mode);
            // The upper bound of Range is exclusive. For 40 levels it draws 30 to 40, so the
            // stored value is 31 to 41, the last being one past the final level.
            PrefInfo::SetTotalUnlockedLevel(random_.Range(total * 3 / 4, total + 1) + 1, mode);
        }
        PrefInfo::SetCoin(random_.Range(0, 5000));
        // The devices outlive the game, so the new one starts with the values just set.
        playtest_.Restart();
    }

    // One roll from 0 to 99 falls through the thresholds in order. In a level 8% press a button
    // and 37% touch the level; elsewhere all 45% press a button. Rolls 80 to 83 follow the proof
    // in a level and otherwise join the plain wait, which makes waiting 16% in a level and 20%
    // elsewhere.
    void Act() {
        const int roll = random_.Range(0, 100);
        const bool inLevel = GameController::Instance->IsInLevel();
        if (roll < (inLevel ? 8 : 45)) return PressButton();
        if (roll < 45) return TouchLevel();
        if (roll < 55) return Gesture::Tap(playtest_, AnyPoint());
        if (roll < 65) return UseFinger();
        if (roll < 77) return Befall(random_.Pick(kMishaps));
        if (roll < 78) return Pause();
        if (roll < 80) return JumpToLevel();
        if (roll < 84 && inLevel) return FollowProof();
        playtest_.Tick(random_.Range(1, 90));
    }

    void Befall(const std::string& mishap) {
        // The constructor has switched the network off for Never; skipping these lines keeps it
        // off.
        if (network_ == NetworkUse::Never && mishap.starts_with("network")) return;
        ScriptLine::Parse(mishap, "monkey").Run(playtest_);
    }

    Vec2 Screen() const { return Vec2(playtest_.options.size.width, playtest_.options.size.height); }
    Vec2 AnyPoint() { return Screen() * Vec2{random_.Value(), random_.Value()}; }
    bool IsOnScreen(Vec2 point) const { return Rect{{}, Screen()}.Contains(point); }

    void PressButton() {
        const List<Ref<Object>> buttons = PressableButtons();
        if (buttons.empty()) return playtest_.Tick(10);
        const Vec2 point = PressPoint(*random_.Pick(buttons));
        // One time in five it taps twice. The second tap goes to the same point even if the first
        // has removed the button, as a hasty player's would.
        for (int taps = random_.Range(0, 5) == 0 ? 2 : 1; taps > 0; --taps) Gesture::Tap(playtest_, point);
    }

    /// Taps something in the level, or drags it onto something else.
    void TouchLevel() {
        const List<Ref<Collider>> things =
            LevelManager::Instance->Owner().GetComponentsInChildren<Collider>();
        const Vec2 point = things.empty() ? AnyPoint() : PressPoint(random_.Pick(things)->Owner());
        // Press throws for a point outside the screen, so a thing out of view costs one tick
        // instead.
        if (!IsOnScreen(point)) return playtest_.Tick();
        if (things.empty() || random_.Range(0, 2) == 0) return Gesture::Tap(playtest_, point);
        const Target to(random_.Pick(things)->Owner());
        const int finger = playtest_.FreeFinger();
        playtest_.Press(finger, point);
        // Gives the game a tick with the finger down before the drag starts.
        playtest_.Tick();
        Gesture::Glide(playtest_, finger, to, random_.Range(0.f, 0.4f));
        playtest_.Lift(finger);
        playtest_.Tick();
    }

    /// Puts down, moves or lifts fingers that stay on the screen through other actions.
    void UseFinger() {
        // FreeFinger is one above the highest finger held, so below 3 there is room for another,
        // and finger - 1 is one that is surely down.
        const int finger = playtest_.FreeFinger();
        const int roll = random_.Range(0, 3);
        if (roll == 0 && finger < 3) {
            playtest_.Press(finger, AnyPoint());
        } else if (roll == 1 && finger > 0) {
            // Reaches a tenth of the screen past each edge: for a width of 540, 0 becomes -54 and
            // 540 becomes 594. Move accepts such points, while Press does not.
            playtest_.Move(finger - 1, AnyPoint() * 1.2f - Screen() * 0.1f);
        } else {
            playtest_.LiftAll();
        }
        playtest_.Tick();
    }

    void Pause() {
        playtest_.LiftAll();
        RunWords(playtest_, {"app", "pause"});
        // Between pause and resume the clock jumps by up to 4000 seconds, a little over an hour.
        playtest_.devices.clock.Pass(random_.Range(1.f, 4000.f));
        RunWords(playtest_, {"app", "resume"});
    }

    /// Random presses win too few levels to see them all, so now and then one is opened as `--level` would.
    void JumpToLevel() {
        if (levels_.empty() || !IsAtHome()) return;
        playtest_.OpenLevel(levels_[random_.Range(0, static_cast<int>(levels_.size()))]);
    }

    /// Makes some of the winning moves, so that the random ones also meet wins and their screens.
    void FollowProof() {
        const GameController& flow = *GameController::Instance;
        // A move that presses a finger still held would throw UsageError, which the catch below
        // does not take.
        playtest_.LiftAll();
        try {
            for (const ScriptLine& move :
                 Proof::Of(playtest_.content, {flow.currentMode, flow.currentLevel}).win) {
                // Before each move there is one chance in twelve to stop, so a proof of ten moves
                // is played to its end about 42% of the time.
                if (random_.Range(0, 12) == 0) break;
                move.Run(playtest_);
            }
        } catch (const CheckFailure&) {
            // The level is no longer as the proof expects it.
        }
        // A proof broken off halfway can leave a finger down.
        playtest_.LiftAll();
    }

    static bool IsAtHome() {
        const Ref<Object> play = FindShown("Home/PlayNow");
        return play && IsReady(*play) && !GameController::Instance->IsInLevel() && Time::Scale() > 0;
    }

    void CheckWayHome() {
        playtest_.LiftAll();
        // The limit is in ticks, so it also runs out when the game's time scale is 0.
        const int deadline = ticks_ + static_cast<int>(kSecondsToGetHome) * Time::kTicksPerSecond;
        while (!IsAtHome() && ticks_ < deadline) {
            List<Ref<Object>> buttons = PressableButtons();
            random_.Shuffle(buttons);
            // Takes the first of the shuffled buttons whose name is in kWaysOut. The order within
            // kWaysOut therefore gives no preference: with Close and Ok both showing, chance
            // decides.
            const auto way = std::ranges::find_first_of(buttons, kWaysOut, {}, [](const Ref<Object>& button) {
                return std::string_view(button->name);
            });
            if (!buttons.empty())
                Gesture::Tap(playtest_, PressPoint(way == buttons.end() ? *buttons[0] : **way));
            // With no button to press, this wait alone moves ticks_ towards the deadline.
            playtest_.Wait(0.5f);
        }
        if (IsAtHome()) return;
        std::string offered;
        for (const Ref<Object>& button : PressableButtons()) offered += " " + button->Path();
        Note(fmt::format("{}time scale {}, buttons:{}", kStuckLine, Time::Scale(), offered));
        // Comes after the note, which names the level the game was stuck in, and gives the next
        // acts a fresh start.
        playtest_.Restart();
    }

    void Note(const std::string& line) {
        const GameController& flow = *GameController::Instance;
        report_ += fmt::format("{} (seed {}, tick {}, {})\n", line, playtest_.options.seed, ticks_,
                               LevelName({flow.currentMode, flow.currentLevel}));
    }

    Playtest playtest_;
    RandomStream random_;
    std::vector<LevelId> levels_;
    NetworkUse network_;
    int ticks_ = 0;
    std::string report_;
};

}  // namespace

std::string RunMonkey(Content& content, const PlaytestOptions& options, int ticks, NetworkUse network) {
    return Monkey(content, options, network).Run(ticks);
}

int MonkeyCommand(const ToolContext& context, const MonkeyOptions& options) {
    const std::vector<uint64_t> seeds = SelectSeeds(options.seeds, context.playtest.seed);
    const auto play = [&](int index) {
        PlaytestOptions playtest = context.playtest;
        playtest.seed = seeds[index];
        if (seeds.size() > 1) playtest.dataFolder.clear();  // One folder cannot serve two games.
        return RunMonkey(context.content, playtest, options.ticks, NetworkUse::Switched);
    };
    int faults = 0;
    int stuck = 0;
    RunJobs(static_cast<int>(seeds.size()), context.workers, play, [&](int index, const JobResult& result) {
        // A run that ended in an exception gets the fault prefix, so the count below includes it
        // and the exit code shows it.
        const std::string lines =
            result.ok ? result.text : fmt::format("{}{} (seed {})\n", kFaultLine, result.text, seeds[index]);
        fmt::print("{}", lines);
        for (const std::string_view line : Split(lines, '\n')) {
            faults += line.starts_with(kFaultLine);
            stuck += line.starts_with(kStuckLine);
        }
    });
    fmt::print("faults={} stuck={}\n", faults, stuck);
    return faults + stuck == 0 ? kExitFine : kExitCheckFailed;
}

}  // namespace bw
