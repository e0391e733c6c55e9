#pragma once

#include "engine/content/node.h"

namespace bw {

/// The body of a prefab with its `$name` and `${name}` filled in. The values come from `instance`, the map
/// that uses the prefab, and are removed from it.
Node ApplyParameters(const Node& prefab, Node& instance);

}  // namespace bw
