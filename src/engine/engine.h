#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/world.h"
#include "platform/devices.h"

namespace bw {

class Renderer;

/// Gives a new world the systems that stand on devices, ahead of those that it makes on first use.
void AttachDevices(World& world, const platform::Devices& devices);

/// A world running on devices. The content and the devices must outlive it.
class Engine {
public:
    Engine(Content& content, const platform::Devices& devices, uint64_t seed, LogSink log = {});
    ~Engine();

    /// Advances by a sixtieth of a second. While the system has the game paused, only listens for its return.
    void Tick();
    bool IsPaused() const;

    /// Draws the world into the current GL context's framebuffer, at the display's size. Needs a
    /// `platform::Window` that outlives the engine, and changes nothing in the run.
    void Draw();

    /// Made on first use, under the same conditions.
    Renderer& GetRenderer();

    World& GetWorld() { return world_; }

private:
    std::unique_ptr<Renderer> renderer_;
    World world_;
};

}  // namespace bw
