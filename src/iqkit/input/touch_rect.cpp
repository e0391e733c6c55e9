/*
 * Turns box colliders into upright world rectangles, and keeps one such rectangle as an area that
 * can be asked about. The component measures at the start, and again on each frame if told to
 * follow.
 */
#include "iqkit/input/touch_rect.h"

#include "engine/physics/collider.h"

namespace bw {

Rect TouchRect(const BoxCollider& box, RectForm form) {
    const Vec2 scale = form == RectForm::Unscaled ? Vec2{1, 1} : box.Owner().Scale();
    const Vec2 offset = form == RectForm::Centred ? Vec2{} : box.Offset() * scale;
    const Vec2 size = box.Size() * scale;
    // A mirrored object has a negative scale, which flips the offset but must not give a negative
    // size. Scale (-2, 1), offset (0.5, 0) and size (1, 3) give a centre 1 to the left and a size
    // of (2, 3).
    return Rect::Around(box.Position() + offset, {std::abs(size.x), std::abs(size.y)});
}

Rect TouchRect(const Object& object, RectForm form) {
    if (const Ref<BoxCollider> box = object.GetComponent<BoxCollider>()) return TouchRect(*box, form);
    LogError("Loi o day nay.");
    return {};
}

BW_COMPONENT(NV_ItemWithBoxCollider);

void NV_ItemWithBoxCollider::Describe(Schema<NV_ItemWithBoxCollider>& s) {
    s.Optional("boxCol", &NV_ItemWithBoxCollider::boxCol);
    s.Optional("isCheckColliderOnUpdate", &NV_ItemWithBoxCollider::isCheckColliderOnUpdate);
}

void NV_ItemWithBoxCollider::Start() {
    // Without a collider of its own it is an area of nothing, which a level may mean.
    if (!boxCol) boxCol = GetComponent<BoxCollider>();
    Measure();
}

void NV_ItemWithBoxCollider::Update() {
    if (isCheckColliderOnUpdate) Measure();
}

void NV_ItemWithBoxCollider::Measure() {
    if (boxCol) area_ = TouchRect(*boxCol);
}

}  // namespace bw
