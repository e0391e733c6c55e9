/*
 * Works the engine in an on-screen window with xdotool and checks that clicks, a drag out of the
 * window, extra fingers, typing, resizing and unmapping change the game's own state. Each step
 * runs one xdotool command and then ticks the engine until a condition holds. The steps share one
 * window, so a later one relies on the pointer position and focus that the earlier ones left.
 */
#include "platform/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "platform/folders.h"
#include "platform/sdl_input.h"

namespace bw {
namespace {

constexpr int kPatienceTicks = 500;

constexpr const char* kScreen = R"(
Canvas: {}
children:
  - {UiRect: {anchor: TopLeft, size: 200}, at: [100, -100], Image: {}, Button: {}}
  - {UiRect: {size: [600, 150]}, InputField: {label: Label}, children: [{name: Label, Text: {}}]}
)";

/// The engine in a real window, with the X server's own pointer and keyboard worked by xdotool.
struct WindowRun {
    /// Runs xdotool ("$W" is the window), then the game until the condition holds; false if it never does.
    bool After(const std::string& actions, const std::function<bool()>& condition) {
        // The shell expands $W to the id that the search printed. If the search fails, or the
        // actions fail or run past 20 seconds, the status is nonzero and After gives up before the
        // first tick.
        const std::string command =
            "W=$(xdotool search --name '^Brimwold test$') && timeout 20 xdotool " + actions;
        if (std::system(command.c_str()) != 0) return false;
        for (int tick = 0; tick < kPatienceTicks; ++tick) {
            // The condition is looked at after each single tick, so a state that lasts for one
            // tick, such as PointerReleased, is not missed.
            engine.Tick();
            if (condition()) return true;
            input.Wait(10);
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse. The input needs the window and the
    // host, and the engine is built from all the others, so it has to stay last.
    platform::SimulatedDevices rest;
    platform::Window window{platform::Window::Kind::OnScreen, {270, 480}, "Brimwold test"};
    platform::SdlInput input{window, rest.host};
    Content content{platform::ContentFolders()};
    Engine engine{content, {rest.clock, rest.store, input, window, rest.host, rest.audio, rest.network}, 1};
};

TEST(WindowTest, RealClicksKeysAndResizesReachTheGame) {
    if (!std::getenv("BRIMWOLD_PRIVATE_DISPLAY"))
        GTEST_SKIP() << "it moves the mouse, so ctest gives it an X server";

    WindowRun run;
    run.content.AddFile("screen.yaml", kScreen);
    Instantiate("screen.yaml");
    const Ref<Button> button = FindComponent<Button>();
    const Ref<InputField> field = FindComponent<InputField>();
    int clicks = 0;
    button->onClick.Add(button, [&] { ++clicks; });
    run.engine.Tick();
    run.engine.Draw();
    run.window.Present();

    EXPECT_TRUE(
        run.After("windowfocus --sync $W mousemove --window $W 25 25 click 1", [&] { return clicks == 1; }));

    // A release outside the window arrives, and is no click.
    EXPECT_TRUE(run.After("mousedown 1", Input::PointerHeld));
    // Without --window these are coordinates of the screen, so the release lands to the left of
    // the window and x comes out negative.
    EXPECT_TRUE(run.After("mousemove 2 2 mouseup 1", Input::PointerReleased));
    EXPECT_LT(Input::PointerScreen().x, 0);
    EXPECT_EQ(clicks, 1);

    // The right click leaves one finger resting and the press with Ctrl held adds two, which makes
    // three touches.
    EXPECT_TRUE(run.After("mousemove --window $W 135 400 click 3 keydown ctrl mousedown 1",
                          [] { return Input::Touches().Count() == 3; }));
    EXPECT_TRUE(run.After("mouseup 1 keyup ctrl click 3", [] { return Input::Touches().empty(); }));

    EXPECT_TRUE(run.After("mousemove --window $W 135 240 click 1", [&] { return field->HasFocus(); }));
    // The backspace removes the 5 before the 2 is typed, which gives "r42". Return ends the
    // editing.
    EXPECT_TRUE(run.After("key r 4 5 BackSpace 2 Return", [&] { return !field->HasFocus(); }));
    EXPECT_EQ(field->text, "r42");
    // The key that typed a letter a moment ago now turns the phone, because the field no longer
    // has the focus.
    EXPECT_TRUE(run.After("key r", [] { return Input::Orientation() == DeviceOrientation::LandscapeRight; }));

    EXPECT_TRUE(run.After("windowsize $W 400 300", [&] { return run.window.Size().width == 400; }));
    EXPECT_TRUE(run.After("windowunmap $W", [&] { return run.engine.IsPaused(); }));
    EXPECT_TRUE(run.After("windowmap $W", [&] { return !run.engine.IsPaused(); }));
    EXPECT_EQ(run.engine.GetWorld().FaultCount(), 0);
}

}  // namespace
}  // namespace bw
