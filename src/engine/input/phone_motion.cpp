/*
 * Works out the acceleration that the game sees, either from the sensors or from a pose that is
 * turned step by step towards the one the keys ask for. `Report`, `Turn`, `Flip` and `Shake` only
 * set the goal; `Advance` does the moving, once a tick. A shake is added on top of either source.
 */
#include "engine/input/phone_motion.h"

namespace bw {
namespace {

using Pose = platform::Orientation;

constexpr float kLeanDegrees = 45;
/// Slow enough that no turn, however large, reads as a shake.
constexpr float kTurnDegreesPerTick = 6;

// The shake goes round in a circle, so that it is equally strong on whichever tick a level looks.
constexpr int kShakeTicks = 30;
constexpr float kShakeStrength = 3;  // g
// Thirty ticks of 36 degrees make three full circles.
constexpr float kShakeDegreesPerTick = 36;

float AngleOfPose(Pose pose) {
    switch (pose) {
        case Pose::LandscapeLeft: return 90;
        case Pose::PortraitUpsideDown: return 180;
        case Pose::LandscapeRight: return -90;
        default: return 0;
    }
}

float PitchOfPose(Pose pose) {
    return pose == Pose::FaceUp ? -90.f : pose == Pose::FaceDown ? 90.f : 0.f;
}

}  // namespace

void PhoneMotion::Report(Pose orientation) {
    // A repeated report must not undo a pose set by keys. A new one does, and also drops the old
    // reading, which belonged to the old pose.
    if (orientation == reportedOrientation_) return;
    reportedOrientation_ = orientation;
    reportedAcceleration_.reset();
    byKeys_.reset();
}

void PhoneMotion::Shake() {
    shakeTicksLeft_ = kShakeTicks;
}

void PhoneMotion::Turn() {
    switch (Orientation()) {
        case Pose::Portrait: byKeys_ = Pose::LandscapeRight; break;
        case Pose::LandscapeRight: byKeys_ = Pose::PortraitUpsideDown; break;
        case Pose::PortraitUpsideDown: byKeys_ = Pose::LandscapeLeft; break;
        default: byKeys_ = Pose::Portrait; break;
    }
}

void PhoneMotion::Flip() {
    switch (Orientation()) {
        case Pose::FaceUp: byKeys_ = Pose::FaceDown; break;
        case Pose::FaceDown: byKeys_ = Pose::Portrait; break;
        default: byKeys_ = Pose::FaceUp; break;
    }
}

void PhoneMotion::Advance(int lean) {
    // Once the keys are back at the real pose they step aside, so the sensor's reading counts
    // again.
    if (byKeys_ == reportedOrientation_) byKeys_.reset();
    const float wanted = AngleOfPose(Orientation()) - static_cast<float>(lean) * kLeanDegrees;
    // Steps along the difference between the angles, so a turn can pass the half circle instead of
    // going back round. A quarter turn takes 15 ticks.
    angle_ = DeltaAngle(0, MoveTowards(angle_, angle_ + DeltaAngle(angle_, wanted), kTurnDegreesPerTick));
    pitch_ = MoveTowards(pitch_, PitchOfPose(Orientation()), kTurnDegreesPerTick);

    if (reportedAcceleration_ && !byKeys_ && lean == 0) {
        acceleration_ = *reportedAcceleration_;
    } else {
        // Gravity as the phone feels it: a pitch of 0 gives (0, -1, 0) upright, and -90 gives (0,
        // 0, -1) on its back.
        acceleration_ = {Rotated({0, -std::cos(Radians(pitch_))}, -angle_), std::sin(Radians(pitch_))};
    }

    if (IsShaking()) {
        --shakeTicksLeft_;
        shakeAngle_ = WrapAngle(shakeAngle_ + kShakeDegreesPerTick);
        acceleration_ += Vec3{Rotated({kShakeStrength, 0}, shakeAngle_), 0};
    }
}

}  // namespace bw
