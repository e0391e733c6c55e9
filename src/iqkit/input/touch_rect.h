#pragma once

#include "engine/gameplay.h"

namespace bw {

class BoxCollider;

/// How much of a box collider's placing its rectangle follows. None follows rotation.
enum class RectForm {
    Full,     ///< Offset and world scale.
    Centred,  ///< World scale, round the object's position.
    Unscaled  ///< Offset and size as they are written.
};

/// The upright world rectangle of a box collider, for testing touches and drops with `Contains`.
Rect TouchRect(const BoxCollider& box, RectForm form = RectForm::Full);
/// That of the object's own box collider. Without one it logs an error and gives a rectangle without area.
Rect TouchRect(const Object& object, RectForm form = RectForm::Full);

/// An area that other components ask about.
class NV_ItemWithBoxCollider : public Component {
public:
    Ref<BoxCollider> boxCol;  ///< Default: its own.
    bool isCheckColliderOnUpdate =
        false;  ///< The area follows the object; otherwise it stays where it began.

    static void Describe(Schema<NV_ItemWithBoxCollider>& s);
    void Start() override;
    void Update() override;
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

private:
    void Measure();

    Rect area_;
};

}  // namespace bw
