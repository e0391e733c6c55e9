#include "pinpull/digging/touch_zone.h"

namespace bw {

BW_COMPONENT(TouchZone);

// Only the first finger counts, since that is the one whose position the spade follows.

void TouchZone::OnPointerPress(const Pointer& pointer) {
    if (pointer.id != 0) return;
    LogError("POINTER DOWN");
    isPointerDown_ = true;
    isPointerHold_ = true;
}

void TouchZone::OnPointerRelease(const Pointer& pointer) {
    if (pointer.id != 0) return;
    LogError("POINTER UP");
    isPointerHold_ = false;
    isPointerUp_ = true;
}

}  // namespace bw
