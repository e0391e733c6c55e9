#pragma once

#include <cstdint>

#include "engine/scene/world.h"
#include "platform/devices.h"

namespace bw {

/// Gives a new world its devices and its input, ahead of the systems that it makes on first use.
void AttachDevices(World& world, const platform::Devices& devices);

/// A world running on devices. The content and the devices must outlive it.
class Engine {
public:
    Engine(Content& content, const platform::Devices& devices, uint64_t seed, LogSink log = {});

    /// Advances by a sixtieth of a second. While the system has the game paused, only listens for its return.
    void Tick();
    bool IsPaused() const;

    /// Draws the world into the current GL context's framebuffer, at the display's size. Needs a
    /// `platform::Window` that outlives the engine, and changes nothing in the run.
    void Draw();

    World& GetWorld() { return world_; }

private:
    World world_;
};

}  // namespace bw
