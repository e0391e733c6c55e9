/*
 * Turns an accepted press into the class's action, the level's event and the ripple, in that
 * order.
 */
#include "iqkit/input/tap_item.h"

#include "iqkit/feedback/marks.h"
#include "iqkit/host/game_manager.h"

namespace bw {

void TapItem::Describe(Schema<TapItem>& s) {
    s.Optional("onTap", &TapItem::onTap);
}

bool TapItem::AcceptsPress() const {
    return CanPlay();
}

void TapItem::OnPointerPress(const Pointer& pointer) {
    if (!AcceptsPress()) return;
    // The gate is not asked again, so a tap that closes it still raises `onTap`.
    OnTap();
    onTap();
    if (ripple_ == Ripple::Shown) TapEffect::On(pointer.world);
}

}  // namespace bw
