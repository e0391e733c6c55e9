#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

/// Drop it at the left or right edge of the view, and it is gone.
class ThrowAway : public DragItem {
public:
    static void Describe(Schema<ThrowAway>& s) { s.Optional("defaultPos", &ThrowAway::home); }
    void Start() override { GoHome(); }

protected:
    virtual void OnThrown() = 0;

private:
    void OnDrop() override {
        if (!IsAtSideEdge() && !IsPastSideEdge()) return;
        Owner().SetActive(false);
        OnThrown();
    }
};

}  // namespace bw
