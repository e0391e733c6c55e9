#pragma once

#include <array>
#include <string>

#include "engine/content/decode.h"

namespace bw {

/// Which layers meet which, in collisions and triggers alike. All do, except the pairs under `ignore` in the
/// layer file; `collide` makes exceptions to those.
class LayerMatrix {
public:
    LayerMatrix(Content& content, const std::string& path);

    LayerMask MaskOf(int layer) const { return masks_[static_cast<size_t>(layer)]; }

private:
    void Apply(Content& content, const Node* table, bool meet);

    std::array<LayerMask, 32> masks_;
};

}  // namespace bw
