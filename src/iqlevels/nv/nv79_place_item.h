#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

class BoxCollider;

/// Drop it in its area. It judges nothing: a button asks whether it lies there.
class NV79_Item : public DragItem {
public:
    Ref<BoxCollider> rightArea;
    bool moveEverywhere = false;  ///< It stays wherever it is dropped.
    bool isRightPos = false;      ///< It has been put down in the area once; taking it out again keeps it.

    static void Describe(Schema<NV79_Item>& s);
    /// The area is measured once, as the level begins.
    void Start() override;

private:
    void OnDrop() override;

    Rect area_;
};

}  // namespace bw
