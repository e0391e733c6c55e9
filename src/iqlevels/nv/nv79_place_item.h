#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

class BoxCollider;

/// Drop it in its area. It judges nothing: a button asks whether it lies there.
class NV79_Item : public DragItem {
public:
    Ref<BoxCollider> rightArea;
    bool moveEverywhere = false;  ///< It stays wherever it is dropped.
    bool isRightPos = false;      ///< It was last put down in the area, and has not been picked up since.

    static void Describe(Schema<NV79_Item>& s);

private:
    void OnGrab() override { isRightPos = false; }
    void OnDrop() override;
};

}  // namespace bw
