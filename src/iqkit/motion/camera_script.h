#pragma once

#include "iqkit/host/game_manager.h"

namespace bw {

/// Zooms and moves the main camera for the teasers. Sizes are half heights, in world units.
class CameraScript : public Component, public InstanceInterface {
public:
    static inline Ref<CameraScript> instance;
    static constexpr float kRestSize = 5;

    void OnCreate() override { MakeInstance(); }
    void MakeInstance() override;

    /// Half the width and height of the view at rest: zooms do not change it, the window's shape does.
    static Vec2 GetCamSize();
    static float camSizeX() { return GetCamSize().x; }
    static float camSizeY() { return GetCamSize().y; }

    /// A negative size is ignored.
    void SetOrthorSize(float size);
    void SetCameraPosition(Vec2 point);
    void ZoomTo(float size, float time) { StartSequence(DoZoom(size, time)); }
    void MoveTo(Vec2 point, float time) { StartSequence(DoMove(point, time)); }
    void RunCam(float from, float to, float time);

    /// `speed` is the share of the distance covered each frame.
    void FollowPoint(Ref<Object> target, float speed) { StartSequence(DoFollow(target, speed)); }
    void StopFollow() { canFollow_ = false; }
    bool isFollowing() const { return canFollow_; }

    /// Ends every zoom, move and follow, and puts the camera at rest.
    void ResetCam();

private:
    Sequence DoZoom(float target, float time);
    Sequence DoMove(Vec2 target, float time);
    Sequence DoFollow(Ref<Object> target, float speed);

    bool canFollow_ = false;
};

}  // namespace bw
