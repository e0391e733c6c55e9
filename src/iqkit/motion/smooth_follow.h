#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Trails a target, briskly up and down and lazily sideways, within the box between two corner objects.
class SmoothFollow : public Component {
public:
    Ref<Object> m_Target;
    Ref<Object> topLRestrict, botRRestrict;
    float m_DampTime = 10;  ///< Higher is brisker in y and lazier in x.
    float m_XOffset = 0, m_YOffset = 0;
    float margin = 0.1f;  ///< This near on an axis, it snaps to the target.

    static void Describe(Schema<SmoothFollow>& s);
    /// Gives the main camera a follower, which lasts until `CameraScript::ResetCam` and so for one attempt.
    static Ref<SmoothFollow> AddToCamera();
    void Update() override;
};

}  // namespace bw
