/*
 * Sets the press, hold and release flags that all zones share and the static getters read.
 */
#include "pinpull/digging/touch_zone.h"

namespace bw {

BW_COMPONENT(TouchZone);

void TouchZone::OnPointerPress(const Pointer&) {
    LogError("POINTER DOWN");
    isPointerDown_ = true;
    isPointerHold_ = true;
}

void TouchZone::OnPointerRelease(const Pointer&) {
    LogError("POINTER UP");
    isPointerHold_ = false;
    isPointerUp_ = true;
}

}  // namespace bw
