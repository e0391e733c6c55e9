/*
 * Turns SDL's event queue into the game's own input events. `Poll` drains the queue through
 * `Translate`, which appends to `events_` directly or by way of the `Add` methods, and then hands
 * the batch over and starts an empty one. Positions leave here in pixels with y growing upwards,
 * whereas SDL measures from the top. Background state is gathered on the way and reported at most
 * once per batch, on a change, and a request to quit goes to the host instead of the batch.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace bw::platform {
namespace {

/// The share of gravity along one axis that settles the orientation. Between two poses the last one stays.
constexpr float kSettledPull = 0.8f;

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // A layout without Latin letters goes by where they sit on a US keyboard.
    SDL_Keycode code = symbol.sym;
    // Codes above Delete (127) are not ASCII. The Cyrillic letter on the US C key has code 1089
    // and becomes SDLK_a + 2, which is SDLK_c. Arrow keys have high codes too, but their scancodes
    // lie outside A to Z. A French layout keeps its own letters, since those are ASCII.
    if (code > SDLK_DELETE && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        code = SDLK_a + (symbol.scancode - SDL_SCANCODE_A);
    }
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_c: return Key::C;
        case SDLK_f: return Key::F;
        case SDLK_r: return Key::R;
        case SDLK_s: return Key::S;
        default: return std::nullopt;
    }
}

// At rest the pull is 1 g in all, so no two axes can both pass 0.8. Held at 45 degrees, two axes
// read about 0.71 and no pose is settled.
std::optional<Orientation> OrientationOf(const AccelerationEvent& pull) {
    if (pull.y < -kSettledPull) return Orientation::Portrait;
    if (pull.y > kSettledPull) return Orientation::PortraitUpsideDown;
    if (pull.x < -kSettledPull) return Orientation::LandscapeLeft;
    if (pull.x > kSettledPull) return Orientation::LandscapeRight;
    if (pull.z < -kSettledPull) return Orientation::FaceUp;
    if (pull.z > kSettledPull) return Orientation::FaceDown;
    return std::nullopt;
}

}  // namespace

SdlInput::SdlInput(Window& window, Host& host)
    : window_(window), host_(host), sensors_(SDL_INIT_SENSOR), accelerometer_(nullptr, SDL_SensorClose) {
    // Each press must arrive once, from the device that made it, even if it is the one that brings focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this Android would act on the back button itself; now it arrives as SDLK_AC_BACK.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL may begin with text input on; here it waits for `SetTextEntry`.
    SDL_StopTextInput();

    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
    }
}

std::vector<InputEvent> SdlInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);

    // Judged after the queue is drained, so leaving and returning within one batch gives no
    // notice.
    if (const bool paused = inBackground_ || !window_.IsVisible(); paused != paused_) {
        paused_ = paused;
        events_.emplace_back(paused ? Notice::Paused : Notice::Resumed);
    }
    return std::exchange(events_, {});
}

void SdlInput::SetTextEntry(bool wanted) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::Wait(int milliseconds) {
    // With no place given to put it, the event stays in the queue for the next `Poll`.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            AddMouse(PointerAction::Move, MouseButton::None, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            AddMouse(event.button.state == SDL_PRESSED ? PointerAction::Down : PointerAction::Up,
                     event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                     event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: events_.emplace_back(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: AddFinger(PointerAction::Down, event.tfinger); break;
        case SDL_FINGERMOTION: AddFinger(PointerAction::Move, event.tfinger); break;
        case SDL_FINGERUP: AddFinger(PointerAction::Up, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym)) {
                events_.emplace_back(KeyEvent{*key, event.key.state == SDL_PRESSED, event.key.repeat != 0});
            }
            break;
        case SDL_TEXTINPUT: events_.emplace_back(TextEvent{event.text.text}); break;
        case SDL_SENSORUPDATE: AddAcceleration(event.sensor.data); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events_.emplace_back(Notice::FocusLost);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events_.emplace_back(Notice::FocusGained);
            break;
        case SDL_APP_WILLENTERBACKGROUND: inBackground_ = true; break;
        case SDL_APP_DIDENTERFOREGROUND: inBackground_ = false; break;
        case SDL_APP_LOWMEMORY: events_.emplace_back(Notice::LowMemory); break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT: host_.RequestQuit(); break;
        default: break;
    }
}

void SdlInput::AddMouse(PointerAction action, MouseButton button, int x, int y) {
    const float density = window_.PixelDensity();
    const auto height = static_cast<float>(window_.Size().height);
    // With a density of 2 and a height of 1200 pixels, SDL's point (50, 100) becomes (100, 1000).
    events_.emplace_back(MouseEvent{action, button, static_cast<float>(x) * density,
                                    height - static_cast<float>(y) * density});
}

void SdlInput::AddFinger(PointerAction action, const SDL_TouchFingerEvent& finger) {
    // A laptop's touch pad reports fingers too, but it is there to move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const std::pair<int64_t, int64_t> key{finger.touchId, finger.fingerId};
    // A new finger takes the lowest free number: with 0 and 1 down, lifting 0 leaves that number
    // to the next finger.
    if (action == PointerAction::Down) {
        int number = 0;
        const auto hasNumber = [&](const auto& entry) { return entry.second == number; };
        while (std::any_of(fingers_.begin(), fingers_.end(), hasNumber)) ++number;
        fingers_.emplace(key, number);
    }
    const auto found = fingers_.find(key);
    // A finger whose press was not recorded has no number, so its moves and lift are dropped.
    if (found == fingers_.end()) return;

    const PixelSize size = window_.Size();
    // SDL gives finger positions as shares of the window, from 0 to 1: y 0.25 in 1000 pixels of
    // height becomes 750.
    events_.emplace_back(FingerEvent{action, found->second, finger.x * static_cast<float>(size.width),
                                     (1 - finger.y) * static_cast<float>(size.height)});
    // The entry may go only after the event has taken its number.
    if (action == PointerAction::Up) fingers_.erase(found);
}

void SdlInput::AddAcceleration(const float* metresPerSecondSquared) {
    // The sensor feels the push that holds the phone up; the game wants the pull.
    const auto inG = [&](int axis) { return -metresPerSecondSquared[axis] / SDL_STANDARD_GRAVITY; };
    const AccelerationEvent pull{inG(0), inG(1), inG(2)};
    // For a phone flat on its back the sensor reads about +9.8 on z, so the pull is -1 and the
    // pose FaceUp. The orientation is sent with each settled reading, not only on a change.
    if (const auto orientation = OrientationOf(pull)) events_.emplace_back(OrientationEvent{*orientation});
    events_.emplace_back(pull);
}

}  // namespace bw::platform
