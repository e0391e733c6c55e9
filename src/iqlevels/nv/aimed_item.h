#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

/// Something to drag to one target, for a controller of a given class.
template <class Host>
class AimedItem : public DragItem {
public:
    Ref<Object> target;
    Ref<Host> level;

    static void Describe(Schema<AimedItem>& s) {
        s.Required("target", &AimedItem::target);
        s.Required("level", &AimedItem::level);
    }

protected:
    /// Jumps on to the target if that is less than `reach` away on both axes, and tells whether it did.
    bool SnapToTarget(Vec2 reach = {1, 1}) {
        const Vec2 gap = target->Position() - Position();
        if (std::abs(gap.x) >= reach.x || std::abs(gap.y) >= reach.y) return false;
        SetPosition(target->Position());
        return true;
    }
};

}  // namespace bw
