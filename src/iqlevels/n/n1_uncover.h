#pragma once

#include "iqkit/input/drag_item.h"

namespace bw {

/// Push it aside; it stays wherever it is dropped.
class N1_Leaf : public DragItem {};

}  // namespace bw
