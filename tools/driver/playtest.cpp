/*
 * Runs the game without a window and steers it tick by tick. Playtest owns the devices that the
 * game sees and the game itself; Boot starts it and waits for the home screen, and OpenLevel goes
 * on from there. Finger calls only queue events, so a caller has to Tick for the game to act on
 * them. The devices outlive a game, so a restart keeps them.
 */
#include "driver/playtest.h"

#include <algorithm>

#include "engine/core/time.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"

namespace bw {

std::string LevelName(LevelId level) {
    return fmt::format("{}:{}", EnumName(level.mode), level.number);
}

Playtest::Playtest(Content& content, PlaytestOptions options)
    : content(content), options(std::move(options)) {
    // The parameter has been moved from by now, so the body reads the member through this.
    devices.display.size = this->options.size;
    devices.host.dataFolder = this->options.dataFolder;
    if (!this->options.dataFolder.empty()) devices.store.Open(this->options.dataFolder);
}

Playtest::~Playtest() = default;

void Playtest::Launch() {
    if (game_) return;
    const auto record = [this](LogLevel, std::string_view line) {
        log.emplace_back(line);
        if (options.verbose) fmt::print(stderr, "{}\n", line);
    };
    game_ = std::make_unique<Game>(content, devices.View(),
                                   GameOptions{.seed = options.seed, .developer = options.developer}, record);
    // The setting lives in a system of the game, so each new game has to be given it again.
    SetVideoEnding(videoEnding_);
}

// May be called before Launch: the ending is remembered and applied once a game exists.
void Playtest::SetVideoEnding(VideoEnding ending) {
    videoEnding_ = ending;
    if (game_) GetSystem<VideoSteering>().ending = ending;
}

void Playtest::Boot() {
    if (game_ && Controller::Instance && Controller::Instance->IsReady()) return;
    Launch();
    WaitUntil([] { return Controller::Instance && Controller::Instance->IsReady(); }, "the home screen");
}

void Playtest::Restart() {
    // The fingers are forgotten without Up events, since the next game has not seen them go down.
    fingers_.clear();
    // Launch does nothing while a game exists, so the old one must go first.
    game_.reset();
    // Takes out events still queued for the old game before the new one can receive them.
    devices.input.Poll();
    Boot();
}

void Playtest::OpenLevel(LevelId level) {
    Boot();
    if (!Controller::Instance->OpenLevelNow(level.number, level.mode))
        throw ContentError(LevelManager::Instance->LoadError());
    Tick();
}

Game& Playtest::Running() {
    if (!game_) throw UsageError("the game is not running: begin with 'boot' or 'level'");
    return *game_;
}

void Playtest::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        Running().Tick();
        const World& world = World::Current();
        // Comes before the hook, so a tick that ends in this exception is not counted by
        // afterTick.
        if (stopAtFault && world.FaultCount() > 0) throw CheckFailure("engine fault: " + world.LastFault());
        if (afterTick) afterTick();
    }
}

void Playtest::Wait(float seconds) {
    // Rounds to the nearest tick, so less than half a tick passes no time at all.
    Tick(static_cast<int>(std::lround(seconds * Time::kTicksPerSecond)));
}

void Playtest::WaitUntil(const std::function<bool()>& condition, const std::string& what, float timeout) {
    // Called for its check alone: without a game this throws before the clock or the condition is
    // read.
    Running();
    const double deadline = Time::RealNow() + timeout;
    while (!condition()) {
        if (Time::RealNow() >= deadline)
            throw CheckFailure(fmt::format("waited {} s in vain for {}", timeout, what));
        Tick();
    }
}

void Playtest::Press(int finger, Vec2 screen) {
    if (fingers_.contains(finger)) throw UsageError(fmt::format("finger {} is already down", finger));
    const Vec2 size(devices.display.size.width, devices.display.size.height);
    if (!Rect{{}, size}.Contains(screen)) throw CheckFailure("the point is outside the screen");
    // Finds the lowest free id, which may differ from the finger's number. With fingers 0 and 5
    // down as ids 0 and 1, lifting finger 0 lets finger 6 go down as id 0.
    int id = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second.id == id; })) ++id;
    Send(platform::PointerAction::Down, fingers_[finger] = {id, screen});
}

void Playtest::Move(int finger, Vec2 screen) {
    // Held throws for a finger that is not down; without it, the assignment below would create
    // one.
    const Finger moved{Held(finger).id, screen};
    Send(platform::PointerAction::Move, fingers_[finger] = moved);
}

void Playtest::Lift(int finger) {
    // Held refers into fingers_, so the event is sent before the entry is erased.
    Send(platform::PointerAction::Up, Held(finger));
    fingers_.erase(finger);
}

void Playtest::LiftAll() {
    while (!fingers_.empty()) Lift(fingers_.begin()->first);
}

Vec2 Playtest::FingerPoint(int finger) const {
    return Held(finger).screen;
}

int Playtest::FreeFinger() const {
    // One above the highest finger held, not the first gap: with 0 and 3 down it is 4.
    return fingers_.empty() ? 0 : fingers_.rbegin()->first + 1;
}

const Playtest::Finger& Playtest::Held(int finger) const {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) throw UsageError(fmt::format("finger {} is not down", finger));
    return found->second;
}

void Playtest::Send(platform::PointerAction action, const Finger& finger) {
    devices.input.Push(platform::FingerEvent{action, finger.id, finger.screen.x, finger.screen.y});
}

bool Playtest::LogContains(std::string_view text) const {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace bw
