#pragma once

#include <functional>
#include <string>

#include "engine/content/content.h"
#include "engine/scene/object.h"

namespace bw {

/// Builds every scene and level out of sight, in a world where nothing runs, and with each the prefabs that
/// its fields name. `visit` gets the scene's or level's path with each of those trees; `refuse` gets the
/// message about one that does not load.
void VisitShippedContent(Content& content,
                         const std::function<void(const std::string& path, Object& tree)>& visit,
                         const std::function<void(const std::string& message)>& refuse);

}  // namespace bw
