/*
 * Moves the camera for tall levels and reports a win without delay. OpenAt decides at set-up
 * whether a pan is due, and Pan then advances it frame by frame until `isHigh_` falls.
 */
#include "pinpull/maps/tall_map.h"

#include "frame/flow/game_controller.h"
#include "frame/view/camera_shake.h"
#include "pinpull/characters/torvik.h"

namespace bw {
namespace {

constexpr float kPanWorthyHeight = 4;
constexpr float kPanAcceleration = 0.005f;
constexpr float kFastestPanKeep = 0.95f;
constexpr float kPanArrived = 0.1f;
constexpr float kFollowShare = 0.1f;  ///< Of the remaining way, each frame.

}  // namespace

void TallMap::SetUp(int number) {
    PinPullMap::SetUp(number);
    zoomInCharacter = content->GetComponentInChildren<Torvik>();
    isHigh_ = false;
}

void TallMap::Finish() {
    if (!std::exchange(isFinished, true)) GameController::Instance->FinishLevel();
}

void TallMap::OpenAt(Vec2 place) {
    // `didMoveCam_` is not reset by SetUp, which is how a retry is told from the first attempt.
    if (std::exchange(didMoveCam_, true)) {
        CameraShake::Instance->SetPosition(place);
    } else {
        isHigh_ = place.y > kPanWorthyHeight;
    }
}

void TallMap::Pan(float height) {
    if (panDelay_ > 0) {
        panDelay_ -= Time::Delta();
        return;
    }
    StepCamera(panHeight_);
    // Towards a height of 10 from 0, the first step reaches 0.1; the next, with a share of 0.985,
    // about 0.25.
    panHeight_ = Lerp(height, panHeight_, panKeep_);
    panKeep_ = std::max(panKeep_ - kPanAcceleration, kFastestPanKeep);
    isHigh_ = panHeight_ <= height - kPanArrived;
}

void TallMap::StepCamera(float height) {
    CameraShake& rig = *CameraShake::Instance;
    rig.SetPosition(Lerp(rig.Position(), {0, std::max(height, 0.f)}, kFollowShare));
}

}  // namespace bw
