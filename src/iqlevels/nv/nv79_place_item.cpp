/*
 * Tests a dropped item's position against an area measured at the start, then glides it to the
 * area's object, sends it home or leaves it lying.
 */
#include "iqlevels/nv/nv79_place_item.h"

#include "engine/physics/collider.h"
#include "iqkit/input/touch_rect.h"

namespace bw {

BW_COMPONENT(NV79_Item);

void NV79_Item::Describe(Schema<NV79_Item>& s) {
    s.Required("rightArea", &NV79_Item::rightArea);
    s.Optional("defaultP", &NV79_Item::home);
    s.Optional("moveEverywhere", &NV79_Item::moveEverywhere);
}

void NV79_Item::Start() {
    area_ = TouchRect(*rightArea, RectForm::Centred);
}

void NV79_Item::OnDrop() {
    constexpr float kGlideSeconds = 0.2f;
    const bool inside = area_.Contains(Position());
    if (inside) isRightPos = true;
    // The flag is already set by here, so a free-lying item still registers its drop.
    if (moveEverywhere) return;
    inside ? GlideTo(rightArea->Owner(), kGlideSeconds) : GoHome();
}

}  // namespace bw
