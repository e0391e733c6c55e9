#pragma once

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/drag_item.h"

namespace bw {

/// Something that is worn down by being dragged about, over any number of drags.
class RubbedItem : public DragItem {
public:
    Ref<Dae> levelS;
    float time = 1;  ///< What is left; it never rises again.

    static void Describe(Schema<RubbedItem>& s) { s.Required("levelS", &RubbedItem::levelS); }

protected:
    /// Counts one frame of rubbing, and tells whether that took `time` below the mark.
    bool RubPast(float mark) {
        const float before = time;
        Rub();
        return before >= mark && time < mark;
    }
    /// Counts one frame of rubbing.
    void Rub() {
        constexpr float kWearPerSecond = 0.5f;
        time -= kWearPerSecond * Time::Delta();
    }
};

}  // namespace bw
