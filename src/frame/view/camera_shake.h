#pragma once

#include "engine/gameplay.h"

namespace bw {

class Camera;

/// The rig that carries the level cameras. The flow zooms it at a level's end and puts it back at every
/// set-up; tall levels scroll by moving its object.
class CameraShake : public Component {
public:
    static inline Ref<CameraShake> Instance;

    List<Ref<Camera>> cams;  ///< Children of the rig; the first one leads.
    float defaultSize = 5;   ///< The half height that the cameras had before the last zoom.

    static void Describe(Schema<CameraShake>& s);
    void OnCreate() override;
    void Update() override;

    /// Ends any zoom: the rig is at the origin and the cameras have their default size.
    void Restore();
    /// Glides to a world point while the half height shrinks to `size`.
    void ZoomIn(Vec2 pos, float size);
    void ZoomOut();
    /// `power` is in world units.
    void Shake(float power, float seconds);
    bool isShaking() const { return shakeTimer_ > 0; }

private:
    Sequence DoZoomIn(Vec2 pos, float size);
    Sequence DoZoomOut();
    float Size() const;
    void SetSize(float size);

    Vec2 defaultPos_;
    float shakeTimer_ = 0;
    float shakePower_ = 0;
    bool isDisplaced_ = false;  ///< A shake has moved the cameras and they have yet to settle.
};

}  // namespace bw
