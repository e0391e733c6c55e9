#pragma once

#include "engine/gameplay.h"

namespace bw {

/// An area that notes whether a finger is down on it. All zones share one state.
class TouchZone : public Component {
public:
    // The first two report each press and release once.
    static bool GetTouchDown() { return std::exchange(*isPointerDown_, false); }
    static bool GetTouchUp() { return std::exchange(*isPointerUp_, false); }
    static bool GetTouch() { return *isPointerHold_; }

    void OnPointerPress(const Pointer& pointer) override;
    void OnPointerRelease(const Pointer& pointer) override;
    /// A zone that goes away under the finger never hears of its release.
    void OnDisable() override { isPointerHold_ = false; }

private:
    static inline WorldLocal<bool> isPointerDown_, isPointerUp_, isPointerHold_;
};

}  // namespace bw
