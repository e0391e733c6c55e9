// The script words of the hands: touches and keys.

#include "driver/gestures.h"
#include "driver/script.h"
#include "engine/render/camera.h"

namespace bw {
namespace {

/// The script's next argument as a target, once the game runs.
Target NextTarget(Playtest& playtest, Arguments& arguments) {
    playtest.Running();
    return Target(arguments.Text());
}

// Projects the length's end and the world origin and measures between them, so the result follows
// the camera's current scale. Camera::Main() is dereferenced, so callers take their target first:
// NextTarget gets the game running.
float ToPixels(float worldLength) {
    return Distance(Camera::Main()->WorldToScreen({worldLength, 0}), Camera::Main()->WorldToScreen({}));
}

const ScriptWord kTap("tap", [](Playtest& playtest, Arguments& arguments) {
    Gesture::Tap(playtest, NextTarget(playtest, arguments).Grip());
});

const ScriptWord kHold("hold", [](Playtest& playtest, Arguments& arguments) {
    // The target has a statement of its own because the seconds come off the same argument list,
    // and C++ does not fix the order in which a call's arguments are evaluated.
    const Vec2 point = NextTarget(playtest, arguments).Grip();
    Gesture::Tap(playtest, point, arguments.Seconds());
});

const ScriptWord kDrag("drag", [](Playtest& playtest, Arguments& arguments) {
    const float seconds = arguments.SecondsOption("over", Gesture::kDragSeconds);
    // The first two targets are asked for without a look at AtEnd(); after them the path takes
    // whatever is left.
    std::vector<Target> path;
    while (path.size() < 2 || !arguments.AtEnd()) path.push_back(NextTarget(playtest, arguments));
    Gesture::Drag(playtest, path, seconds);
});

const ScriptWord kFinger("finger", [](Playtest& playtest, Arguments& arguments) {
    // Must keep the order of the words given to Choice, whose result is compared with these
    // values.
    enum Action { kDown, kMove, kUp };
    const float seconds = arguments.SecondsOption("over", 0);
    const int finger = arguments.Count();
    const int action = arguments.Choice({"down", "move", "up"});
    if (action == kDown) playtest.Press(finger, NextTarget(playtest, arguments).Grip());
    if (action == kMove) Gesture::Glide(playtest, finger, NextTarget(playtest, arguments), seconds);
    if (action == kUp) playtest.Lift(finger);
    // Keeps a `down` and an `up` in the next word a tick apart.
    playtest.Tick();
});

// pinch TARGET FROM TO: the gap between two fingers, in world units; a growing gap is a spread.
const ScriptWord kPinch("pinch", [](Playtest& playtest, Arguments& arguments) {
    const float seconds = arguments.SecondsOption("over", Gesture::kDragSeconds);
    const float angle = arguments.Option("angle", 0);
    const Vec2 centre = NextTarget(playtest, arguments).Spot();
    const float from = arguments.Number();
    const float to = arguments.Number();
    // `from` divides below.
    if (from <= 0 || to <= 0) throw UsageError("the fingers need a gap between them");
    // Each finger sits half the gap from the centre. From 1 to 3, they start 0.5 units out, turn
    // by 0 and end with the gap three times as wide.
    Gesture::TwoFingers(playtest, centre, Rotated({ToPixels(from) / 2, 0}, angle), 0, to / from, seconds);
});

const ScriptWord kTwist("twist", [](Playtest& playtest, Arguments& arguments) {
    const float seconds = arguments.SecondsOption("over", 1);
    const float gap = arguments.Option("gap", 0.8f);
    const Vec2 centre = NextTarget(playtest, arguments).Spot();
    // The reverse of a pinch: the scale stays 1 and the script's number is the turn.
    Gesture::TwoFingers(playtest, centre, {ToPixels(gap) / 2, 0}, arguments.Number(), 1, seconds);
});

const ScriptWord kKey("key", [](Playtest& playtest, Arguments& arguments) {
    // In the order of the words below, since Choice's result is the index.
    constexpr platform::Key kKeys[] = {platform::Key::Back, platform::Key::Enter, platform::Key::Backspace};
    playtest.devices.input.Hit(kKeys[arguments.Choice({"back", "enter", "backspace"})]);
    playtest.Tick(2);
});

const ScriptWord kType("type", [](Playtest& playtest, Arguments& arguments) {
    playtest.devices.input.Push(platform::TextEvent{arguments.Text()});
    playtest.Tick(2);
});

}  // namespace
}  // namespace bw
