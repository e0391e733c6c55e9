#include "engine/input/desktop_phone.h"

#include "engine/device/device.h"
#include "engine/input/input_system.h"

namespace bw::DesktopPhone {
namespace {

constexpr float kFingerShareOfHeight = 0.03f;

}  // namespace

List<FingerMark> FingerMarks() {
    return GetSystem<InputSystem>().mouse.Marks();
}

float FingerRadius() {
    // On a screen 1000 pixels high this is 30.
    return Screen::Size().y * kFingerShareOfHeight;
}

bool IsInUse() {
    return GetSystem<InputSystem>().mouseInUse;
}

bool IsShaking() {
    return GetSystem<InputSystem>().motion.IsShaking();
}

float Angle() {
    return GetSystem<InputSystem>().motion.Angle();
}

void Reset() {
    InputSystem& input = GetSystem<InputSystem>();
    input.mouse.LiftParked();
    input.motion = {};
}

}  // namespace bw::DesktopPhone
