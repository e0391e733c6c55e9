// The script words that start, wait, look and check.

#include <fmt/core.h>

#include "driver/darkroom.h"
#include "driver/proof.h"
#include "driver/script.h"
#include "driver/target.h"
#include "engine/core/parse.h"
#include "engine/render/text_drawable.h"

namespace bw {
namespace {

// Compares a saved float as a number, within a small tolerance, and anything else as text. A float
// 0.1 thus matches "0.10", while an integer 5 does not match "5.0".
void ExpectPref(const Playtest& playtest, const std::string& key, const std::string& wanted) {
    const platform::StoredValue* stored = playtest.devices.store.Find(key);
    if (!stored) throw CheckFailure(fmt::format("'{}' is not saved", key));
    const std::string found = std::visit([](const auto& value) { return fmt::format("{}", value); }, *stored);
    constexpr float kTolerance = 1e-4f;
    const float* number = std::get_if<float>(stored);
    const std::optional<float> wantedNumber = ParseFloat(wanted);
    if (number && wantedNumber ? std::abs(*number - *wantedNumber) > kTolerance : found != wanted) {
        throw CheckFailure(fmt::format("'{}' is {}", key, found));
    }
}

const ScriptWord kLaunch("launch", [](Playtest& playtest, Arguments&) { playtest.Launch(); });
const ScriptWord kBoot("boot", [](Playtest& playtest, Arguments&) { playtest.Boot(); });
const ScriptWord kRestart("restart", [](Playtest& playtest, Arguments&) { playtest.Restart(); });

const ScriptWord kLevel("level", [](Playtest& playtest, Arguments& arguments) {
    const std::optional<LevelId> level = LevelId::Parse(arguments.Text());
    // A mistake in the script is a UsageError; a game that does not do what the script expects is
    // a CheckFailure.
    if (!level) throw UsageError("expected a level such as Block:12");
    playtest.OpenLevel(*level);
});

const ScriptWord kWait("wait", [](Playtest& playtest, Arguments& arguments) {
    // The pace stretches the wait: "wait 2" at a pace of 1.5 lasts 3 seconds.
    playtest.Wait(arguments.Seconds() * playtest.pace);
});

const ScriptWord kUntil("until", [](Playtest& playtest, Arguments& arguments) {
    // The optional word is taken first, or it would be read as the object's name.
    const bool hidden = arguments.Accept("hidden");
    const std::string name = arguments.Text();
    // The name is looked up afresh at each test, so the object may appear, or be replaced, during
    // the wait. Being shown is not enough without "hidden": it must also be ready to use.
    const auto holds = [&] {
        const Ref<Object> object = FindShown(name);
        return hidden ? !object : object && IsReady(*object);
    };
    playtest.WaitUntil(holds, hidden ? name + " to go" : name);
});

const ScriptWord kRepeat("repeat", [](Playtest& playtest, Arguments& arguments) {
    // More than this is a typing mistake that would play for hours.
    constexpr int kMostRepeats = 1000;
    const int count = arguments.Count();
    if (count > kMostRepeats) throw UsageError(fmt::format("repeat {} is more than {}", count, kMostRepeats));
    // Takes all the words that are left, so nothing can follow a repeat in the same command. They
    // are read once and run anew on each round.
    const std::vector<std::string> command = arguments.Rest();
    for (int i = 0; i < count; ++i) RunWords(playtest, command);
});

const ScriptWord kPlay("play", [](Playtest& playtest, Arguments& arguments) {
    playtest.Running();
    // The position of the chosen word is cast to Outcome, so the list must keep the order of that
    // enum.
    PlayProof(playtest, static_cast<Outcome>(arguments.Choice({"win", "lose"})));
});

const ScriptWord kShot("shot", [](Playtest& playtest, Arguments& arguments) {
    playtest.Running();
    SavePicture(Darkroom::Shared().Capture(playtest.options.size), arguments.Text());
});

// The name may be that of the label or of an object above it, in which case a text found below it
// is used. The comparison is exact, down to capitals and line breaks.
void ExpectText(const std::string& name, const std::string& expected) {
    const Ref<Object> object = FindShown(name);
    const Ref<TextDrawable> label = object ? object->GetComponentInChildren<TextDrawable>() : nullptr;
    if (!label) throw CheckFailure(fmt::format("no text '{}' is shown", name));
    if (label->text != expected) throw CheckFailure(fmt::format("it says '{}'", label->text));
}

const ScriptWord kExpect("expect", [](Playtest& playtest, Arguments& arguments) {
    // The enum must list the kinds in the same order as the words below, since Choice gives a
    // position.
    enum Kind { kPref, kLog, kShown, kHidden, kText };
    const int kind = arguments.Choice({"pref", "log", "shown", "hidden", "text"});
    const std::string subject = arguments.Text();
    // Saved values and the log are answered before the call to Running(); the other kinds look at
    // the scene and go through it first.
    if (kind == kPref) return ExpectPref(playtest, subject, arguments.Text());
    if (kind == kLog) {
        if (!playtest.LogContains(subject)) throw CheckFailure("the log has no such line");
        return;
    }
    playtest.Running();
    if (kind == kText) return ExpectText(subject, arguments.Text());
    const bool shown = FindShown(subject);
    // Fails when the state is not the one asked for: with "hidden" and a visible object, true
    // differs from false, and the message says that it is shown.
    if (shown != (kind == kShown))
        throw CheckFailure(fmt::format("'{}' is {}", subject, shown ? "shown" : "not shown"));
});

}  // namespace
}  // namespace bw
