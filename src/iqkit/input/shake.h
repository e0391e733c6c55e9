#pragma once

#include "engine/input/input.h"
#include "iqkit/host/game_manager.h"

namespace bw {

/// Tells a shake from the slow pull of gravity: a reading that strays 2 g from the last second's average.
class ShakeFilter {
public:
    /// Takes the phone as it is held now for being at rest.
    void Settle() { lowPassValue_ = Input::Acceleration(); }
    /// Call once a frame; true when this frame's reading is a shake.
    bool Sample();

private:
    Vec3 lowPassValue_;
};

/// The scene's shake detector. A level switches it on with `Check`, reads `isShaking` on every frame and
/// switches it off with `StopCheck` when it acts on a shake; the flag keeps its last value until the
/// detector samples again, so the level's own flags keep the result single.
class Shake : public Component, public InstanceInterface {
public:
    static inline Ref<Shake> instance;

    /// The last frame's answer while checking; `StopCheck` leaves it as it is.
    bool isShaking = false;

    void OnCreate() override { MakeInstance(); }
    /// The phone as it is held at first counts as at rest.
    void Start() override { filter_.Settle(); }
    void Update() override;
    void MakeInstance() override;

    void Check() { isChecking_ = true; }
    void StopCheck() { isChecking_ = false; }
    bool IsChecking() const { return isChecking_; }
    /// Forgets the last level.
    void Reset();

private:
    ShakeFilter filter_;
    bool isChecking_ = false;
};

}  // namespace bw
