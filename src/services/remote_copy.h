#pragma once

#include "engine/scene/component.h"
#include "services/backends/analytics.h"

namespace bw {

/// Copies the remote values into the saved values that the game reads, and puts into effect those that act at
/// once. A value that is missing or bad leaves the saved one. `runner` carries the wait for the main scene.
void CopyRemoteValues(const IRemoteConfig& config, Component& runner);

}  // namespace bw
