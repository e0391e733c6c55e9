#pragma once

#include <string_view>

#include "engine/content/node.h"

namespace bw {

class Content;

/// Reads an object-tree file and works in every `use`, parameter, `each` and `set` (docs/content.md). What is
/// left is plain: each object is a map of its own keys, its components and a flat list of `children`.
Node ExpandTemplate(Content& content, std::string_view path);

/// Whether the key is one of an object's own, such as "name" or "at", and not a component.
bool IsObjectKey(std::string_view key);

}  // namespace bw
