#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "frame/launch_options.h"
#include "platform/devices.h"
#include "services/backends/video_steering.h"

namespace bw {

/// The game did not do what a script, a proof or a check expects.
class CheckFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A script or an argument makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "Block:12".
std::string LevelName(LevelId level);

struct PlaytestOptions {
    uint64_t seed = 1;
    platform::PixelSize size{540, 960};
    std::string dataFolder;  ///< Empty: saved values live in memory only.
    bool developer = false;
    bool verbose = false;  ///< Echo the game's log.
};

/// The whole game on a simulated phone, run as fast as it goes. It can be switched off and on again, and it
/// is played through the phone's input queue alone. An engine fault ends it with a CheckFailure.
class Playtest {
public:
    explicit Playtest(Content& content, PlaytestOptions options = {});
    ~Playtest();

    /// Starts the game without waiting for anything; does nothing when it runs.
    void Launch();
    /// Starts the game if need be and runs until the home screen is shown.
    void Boot();
    /// Ends the game, as if the player had quit, and boots it again on the same save.
    void Restart();
    /// Boots if need be and opens the level as `--level` does.
    void OpenLevel(LevelId level);

    bool IsRunning() const { return game_ != nullptr; }
    Game& Running();

    void Tick(int count = 1);
    void Wait(float seconds);
    /// Ticks until the condition holds; `what` completes "waited in vain for".
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, float timeout = 30);

    // Fingers are numbered as the caller likes. Like a real screen, the phone gives each new one the lowest
    // free id. None of these ticks.
    void Press(int finger, Vec2 screen);
    void Move(int finger, Vec2 screen);
    void Lift(int finger);
    void LiftAll();
    /// Where a finger that is down rests.
    Vec2 FingerPoint(int finger) const;
    /// A number that no finger on the screen has.
    int FreeFinger() const;

    /// Holds from now on, also before the game starts and across restarts.
    void SetVideoEnding(VideoEnding ending);

    bool LogContains(std::string_view text) const;

    Content& content;
    const PlaytestOptions options;
    platform::SimulatedDevices devices;
    std::vector<std::string> log;
    /// Called after every tick, to draw or to film.
    std::function<void()> afterTick;
    /// Stretches the waits of a script.
    float pace = 1;
    /// Off for a run that counts faults and goes on.
    bool stopAtFault = true;

private:
    struct Finger {
        int id;
        Vec2 screen;
    };

    void Send(platform::PointerAction action, const Finger& finger);
    const Finger& Held(int finger) const;

    std::map<int, Finger> fingers_;
    VideoEnding videoEnding_ = VideoEnding::reward;
    std::unique_ptr<Game> game_;
};

}  // namespace bw
