#pragma once

#include "pinpull/maps/pin_pull_map.h"

namespace bw {

/// A level that may be taller than the screen. The first attempt opens with a pan from the foot of the level
/// up to where the play begins; a retry starts there. A win counts at once. The tip below the room shows
/// until the first move of the level's first attempt only.
class TallMap : public PinPullMap {
public:
    void SetUp(int number) override;
    void Finish() override;

    bool IsPanning() const { return isHigh_; }

protected:
    /// Call at set-up with the place where the play begins: a retry starts the camera there.
    void OpenAt(Vec2 place);
    /// One frame of the opening pan.
    void Pan(float height);
    /// One frame's glide of the camera towards that height, but never below the level's foot.
    static void StepCamera(float height);

private:
    bool isHigh_ = false;
    bool didMoveCam_ = false;
    float panDelay_ = 0.5f;
    float panHeight_ = 0;
    float panKeep_ = 0.99f;  ///< The share of the way that a frame leaves; it falls, so the pan gathers pace.
};

}  // namespace bw
