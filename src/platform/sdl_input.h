#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "platform/host.h"
#include "platform/input_source.h"
#include "platform/window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct _SDL_Sensor;

namespace bw::platform {

/// The mouse, keyboard, touch screen and accelerometer of a window. Closing it asks the host to quit.
class SdlInput final : public InputSource {
public:
    SdlInput(Window& window, Host& host);

    std::vector<InputEvent> Poll() override;
    void SetTextEntry(bool wanted) override;

    /// Sleeps until there is something to poll, or for that long.
    void Wait(int milliseconds);

private:
    void Translate(const SDL_Event& event);
    void AddMouse(PointerAction action, MouseButton button, int x, int y);
    void AddFinger(PointerAction action, const SDL_TouchFingerEvent& finger);
    void AddAcceleration(const float* metresPerSecondSquared);

    Window& window_;
    Host& host_;
    SdlSubsystem sensors_;
    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer_;
    std::map<std::pair<int64_t, int64_t>, int>
        fingers_;  ///< From SDL's device and finger to our small number.
    std::vector<InputEvent> events_;
    bool inBackground_ = false;
    bool paused_ = false;
};

}  // namespace bw::platform
