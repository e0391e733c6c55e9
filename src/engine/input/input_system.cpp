/*
 * Drains the device's events at the start of each tick into the keyboard, the motion and the
 * touches, then moves those on by one tick. Keys, text and fingers are only queued while events
 * are read, and the game sees them after `Advance`. Notices act at once: a real change of pause or
 * focus is broadcast, and losing either first lets go of keys and touches.
 */
#include "engine/input/input_system.h"

#include <utility>

#include "engine/device/device_system.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace bw {

using platform::Notice;

Vec2 ScreenToMainCamera(Vec2 screen) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorld(screen) : Vec2{};
}

void InputSystem::BeginTick() {
    // `TextField` is also null once the field is hidden or destroyed, so this is where the device
    // hears that text entry is over.
    if (!TextField()) SetTextField(nullptr);
    wheel = 0;
    covered = coveredNextTick;
    Listen();

    // The keyboard goes first because `ApplyPhoneKeys` reads this tick's keys. Under a text field
    // or a cover those keys do nothing, but a turn already begun still runs on.
    keyboard.Advance();
    motion.Advance(TextField() || covered ? 0 : ApplyPhoneKeys());
    tracker.Advance();
    for (Touch& touch : tracker.touches) touch.world = ScreenToMainCamera(touch.screen);
    GetSystem<PointerRouter>().Route(tracker.touches);
}

void InputSystem::Listen() {
    for (const platform::InputEvent& event : CurrentDevices().input.Poll()) {
        // The notice that ends the pause must still get through.
        if (paused_ && !std::holds_alternative<Notice>(event)) continue;
        std::visit([this](const auto& kind) { Handle(kind); }, event);
    }
}

int InputSystem::ApplyPhoneKeys() {
    // A tap that goes down and up within one tick is pressed but no longer held, so both are
    // asked.
    if (keyboard.IsPressed(Key::S) || keyboard.IsHeld(Key::S)) motion.Shake();
    if (keyboard.IsPressed(Key::R)) motion.Turn();
    if (keyboard.IsPressed(Key::F)) motion.Flip();
    if (keyboard.IsPressed(Key::C)) charger.Toggle(CurrentDevices().host);
    return int{keyboard.IsHeld(Key::Right)} - int{keyboard.IsHeld(Key::Left)};
}

void InputSystem::SetTextField(Component* field) {
    textField_ = field;
    const bool wanted = field != nullptr;
    // Handing the keyboard from one field straight to another tells the device nothing.
    if (std::exchange(textEntryOn_, wanted) != wanted) CurrentDevices().input.SetTextEntry(wanted);
}

Component* InputSystem::TextField() const {
    return textField_ && textField_->Owner().IsShown() ? textField_.Get() : nullptr;
}

void InputSystem::Handle(const platform::FingerEvent& event) {
    mouseInUse = false;
    tracker.Queue(event.action, event.finger, {event.x, event.y});
}

void InputSystem::Handle(const platform::MouseEvent& event) {
    mouseInUse = true;
    mouse.Handle(event);
}

void InputSystem::Handle(const platform::KeyEvent& event) {
    // The mouse hears of Ctrl at once, in order with its own events.
    if (event.key == Key::Control) mouse.SetControl(event.down);
    keyboard.Queue(event);
}

void InputSystem::Handle(Notice notice) {
    World& world = World::Current();
    switch (notice) {
        case Notice::Paused:
        case Notice::Resumed: {
            const bool paused = notice == Notice::Paused;
            if (std::exchange(paused_, paused) == paused) break;
            if (paused) LetGo();
            world.Broadcast([&](Component& component) { component.OnAppPause(paused); });
            break;
        }
        case Notice::FocusLost:
        case Notice::FocusGained: {
            const bool focused = notice == Notice::FocusGained;
            if (std::exchange(focused_, focused) == focused) break;
            if (!focused) LetGo();
            world.Broadcast([&](Component& component) { component.OnAppFocus(focused); });
            break;
        }
        case Notice::LowMemory:
            ++lowMemoryNotices;
            world.Broadcast([](Component& component) { component.OnLowMemory(); });
            break;
    }
}

void InputSystem::LetGo() {
    // Queues the ends of the touches; `Forget` clears the mouse's fingers without sending anything
    // itself.
    tracker.CancelAll();
    mouse.Forget();
    keyboard.ReleaseAll();
}

}  // namespace bw
