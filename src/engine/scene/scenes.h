#pragma once

#include <string>
#include <string_view>

/// A scene is a file under "scenes/" whose root's children become the top of the world. Changing scenes
/// destroys everything that `KeepAcrossScenes` has not kept.
namespace bw::Scenes {

/// Builds the scene out of sight. Throws a ContentError when its file is broken.
void Prepare(std::string_view name);
/// Swaps the prepared scene in at the end of this tick. All of it is created before any of it starts.
void Activate();
/// Empty before the first scene.
const std::string& Current();

}  // namespace bw::Scenes
