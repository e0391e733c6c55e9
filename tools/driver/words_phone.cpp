// The script words of the phone itself: its save, clock, sensors and notices.

#include "driver/script.h"
#include "engine/core/parse.h"
#include "engine/device/date_time.h"
#include "engine/input/input.h"

namespace bw {
namespace {

/// Lets a running game notice; before it starts, the news waits in the queue.
void Settle(Playtest& playtest) {
    if (playtest.IsRunning()) playtest.Tick();
}

/// "+75m" or "-2h" in seconds.
std::optional<double> ParseJump(std::string_view text) {
    constexpr std::string_view kUnits = "smhd";
    // Runs parallel to kUnits. In "+75m" the 'm' is at position 1, which gives 75 * 60 = 4500;
    // "-2h" gives -7200.
    constexpr double kSeconds[] = {1, 60, 3600, 86400};
    // The sign is required, and it also makes sure that the text is not empty, which back() and
    // the size() - 1 below rely on.
    if (!text.starts_with('+') && !text.starts_with('-')) return std::nullopt;
    const size_t unit = kUnits.find(text.back());
    const std::optional<float> amount = ParseFloat(text.substr(0, text.size() - 1));
    // The table is read only when the unit was found, so an unknown letter never becomes an index.
    return amount && unit != std::string_view::npos ? std::optional(*amount * kSeconds[unit]) : std::nullopt;
}

// The type is part of what is saved, and "expect pref" compares a float differently from the
// others. The value goes straight into the store, without a tick of the game.
const ScriptWord kPref("pref", [](Playtest& playtest, Arguments& arguments) {
    enum Kind { kInt, kFloat, kString };
    const int kind = arguments.Choice({"int", "float", "string"});
    const std::string key = arguments.Text();
    if (kind == kInt) playtest.devices.store.Set(key, arguments.Integer());
    if (kind == kFloat) playtest.devices.store.Set(key, arguments.Number());
    if (kind == kString) playtest.devices.store.Set(key, arguments.Text());
});

const ScriptWord kClock("clock", [](Playtest& playtest, Arguments& arguments) {
    const std::string text = arguments.Text();
    // A full date is tried first and sets the clock; only then is the text read as a jump, which
    // moves it. Set takes milliseconds, Pass takes seconds.
    if (const std::optional<DateTime> time = DateTime::Parse(text)) {
        playtest.devices.clock.Set(time->Milliseconds());
    } else if (const std::optional<double> seconds = ParseJump(text)) {
        playtest.devices.clock.Pass(*seconds);
    } else {
        throw UsageError("expected a time such as 2026-03-07T14:05:09, or a jump such as +75m");
    }
});

const ScriptWord kShake("shake", [](Playtest& playtest, Arguments&) {
    constexpr float kShakeSeconds = 0.5f;
    playtest.devices.input.Push(platform::ShakeEvent{});
    // Gives the game half a second to respond, where the other events here get a single tick.
    playtest.Wait(kShakeSeconds);
});

const ScriptWord kTilt("tilt", [](Playtest& playtest, Arguments& arguments) {
    // Read on a line of its own because C++ does not fix the order in which arguments are
    // evaluated; two reads in one call could swap x and y.
    const float x = arguments.Number();
    playtest.devices.input.Tilt(x, arguments.Number());
    Settle(playtest);
});

const ScriptWord kOrient("orient", [](Playtest& playtest, Arguments& arguments) {
    // A position among the DeviceOrientation names becomes a platform::Orientation, so both enums
    // must have the same order.
    const auto pose = static_cast<platform::Orientation>(arguments.Choice(EnumNames<DeviceOrientation>()));
    playtest.devices.input.Push(platform::OrientationEvent{pose});
    Settle(playtest);
});

const ScriptWord kBattery("battery", [](Playtest& playtest, Arguments& arguments) {
    const int status = arguments.Choice({"Unknown", "Charging", "Discharging", "NotCharging", "Full"});
    const float level = arguments.Number();
    playtest.devices.host.battery = {static_cast<platform::BatteryStatus>(status),
                                     level > 1 ? level / 100 : level};
    Settle(playtest);
});

const ScriptWord kApp("app", [](Playtest& playtest, Arguments& arguments) {
    playtest.devices.input.Push(
        static_cast<platform::Notice>(arguments.Choice({"pause", "resume", "blur", "focus", "low-memory"})));
    Settle(playtest);
});

}  // namespace
}  // namespace bw
