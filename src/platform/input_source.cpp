#include "platform/input_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bw::platform {

void SimulatedInput::Tap(float x, float y) {
    Push(FingerEvent{PointerAction::Down, 0, x, y});
    Push(FingerEvent{PointerAction::Up, 0, x, y});
}

void SimulatedInput::Hit(Key key) {
    Push(KeyEvent{key, true});
    Push(KeyEvent{key, false});
}

void SimulatedInput::Tilt(float x, float y) {
    // The rest of the pull goes through the phone's back, as when it is held facing the player.
    Push(AccelerationEvent{x, y, -std::sqrt(std::max(0.f, 1 - x * x - y * y))});
}

std::vector<InputEvent> SimulatedInput::Poll() {
    return std::exchange(events_, {});
}

}  // namespace bw::platform
