#include "platform/input_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw::platform {

void SimulatedInput::Push(InputEvent event) {
    events_.push_back(std::move(event));
}

void SimulatedInput::Tap(float x, float y) {
    events_.emplace_back(FingerEvent{PointerAction::Down, 0, x, y});
    events_.emplace_back(FingerEvent{PointerAction::Up, 0, x, y});
}

void SimulatedInput::Hit(Key key) {
    events_.emplace_back(KeyEvent{key, true});
    events_.emplace_back(KeyEvent{key, false});
}

void SimulatedInput::Tilt(float x, float y) {
    // The rest of the pull goes through the phone's back, as when it is held facing the player.
    events_.emplace_back(AccelerationEvent{x, y, -std::sqrt(std::max(0.f, 1 - x * x - y * y))});
}

std::vector<InputEvent> SimulatedInput::Poll() {
    return std::exchange(events_, {});
}

}  // namespace bw::platform
