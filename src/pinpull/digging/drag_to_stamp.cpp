/*
 * Turns a held touch into a chain of holes cut through DigMask::StampAll. Update digs at the
 * press, again whenever Delay has run out, and once more at the release if the finger has moved.
 * DigTo stamps from lastPosition_ to the new point, so that successive stamps join into a tunnel.
 */
#include "pinpull/digging/drag_to_stamp.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/digging/touch_zone.h"
#include "pinpull/play_state.h"

namespace bw {
namespace {

/// A hole that is there from the start: its object's circle, or else twice its box.
class StampMark : public Component {
public:
    void Start() override {
        if (const auto cc = GetComponent<CircleCollider>()) {
            DragToStamp::Instance->Stamp(Position(), cc->Radius());
        } else if (const auto bc = GetComponent<BoxCollider>()) {
            DragToStamp::Instance->StampRect(Position(), bc->Size());
        }
    }
};

}  // namespace

BW_COMPONENT(DragToStamp);
BW_COMPONENT(StampMark);

void DragToStamp::Describe(Schema<DragToStamp>& s) {
    s.Optional("Layers", &DragToStamp::Layers);
    s.Optional("Size", &DragToStamp::Size);
    s.Optional("Stretch", &DragToStamp::Stretch).Min(0);
    s.Optional("Hardness", &DragToStamp::Hardness).Range(0, 1);
    s.Optional("Delay", &DragToStamp::Delay).Min(0);
}

void DragToStamp::Update() {
    const Vec2 point = Input::PointerWorld();
    if (Instance != this) {
        // Only the instance created last digs. Another forgets its touch, and would start afresh
        // at the finger.
        down_ = false;
    } else if (!TouchZone::GetTouch()) {
        if (std::exchange(down_, false) && point != lastPosition_) DigTo(point);
    } else if (!std::exchange(down_, true)) {
        // Start and end are the same at the press, which gives a single hole and no tunnel from
        // the previous touch.
        lastPosition_ = point;
        DigTo(point);
    } else if ((cooldown_ -= Time::Delta()) <= 0) {
        DigTo(point);
    }
}

void DragToStamp::DigTo(Vec2 point) {
    cooldown_ = Delay;
    Stamp(std::exchange(lastPosition_, point), point);
}

void DragToStamp::Stamp(Vec2 from, Vec2 to) {
    if (from != to) lastAngle_ = SignedAngle({0, 1}, to - from);
    // The round ends lie beyond both points, or the tunnel would have a neck between every two stamps.
    const float length = std::max(Distance(from, to) * Stretch + Size.x, Size.y);
    // With a Size of 1 by 1 and a Stretch of 1, a drag of 2 gives a stamp 3 long that reaches 0.5
    // beyond both points.
    Cut((from + to) / 2.f, {Size.x, length}, StampShape::Round);
}

void DragToStamp::Stamp(Vec2 pos, float radius) {
    Cut(pos, Vec2(2 * radius), StampShape::Round);
}

void DragToStamp::StampRect(Vec2 pos, Vec2 size) {
    Cut(pos, 2.f * size, StampShape::Box);
}

bool DragToStamp::Cut(Vec2 centre, Vec2 size, StampShape shape) const {
    // At a hardness of 0.75 a stamp of 1 by 3 loses 0.25 from both measures and cuts 0.75 by 2.75.
    const float rims = (1 - Hardness) * std::min(size.x, size.y);
    return DigMask::StampAll(centre, size - rims, lastAngle_, shape, Layers);
}

}  // namespace bw
