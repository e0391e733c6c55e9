/*
 * Runs one world tick by tick and draws it on request. A tick either advances the world or, while
 * paused, just begins the device system's tick and listens for input. If the game is paused after
 * that, background work runs and the store is flushed.
 */
#include "engine/engine.h"

#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/device/background_work.h"
#include "engine/device/device_system.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_router.h"
#include "engine/render/renderer.h"

namespace bw {

void AttachDevices(World& world, const platform::Devices& devices) {
    world.AddSystem<DeviceSystem>(devices);
    world.AddSystem<InputSystem>();
    world.AddSystem<PointerRouter>();
    world.AddSystem<AudioSystem>(devices.audio);
}

Engine::Engine(Content& content, const platform::Devices& devices, uint64_t seed, LogSink log)
    : world_(content, seed, std::move(log)) {
    AttachDevices(world_, devices);
}

// Defined here, where Renderer is a complete type, because the header only declares it and
// unique_ptr must delete it.
Engine::~Engine() = default;

void Engine::Tick() {
    InputSystem& input = GetSystem<InputSystem>();
    if (input.IsPaused()) {
        GetSystem<DeviceSystem>().BeginTick();
        input.Listen();
    } else {
        world_.Tick();
    }
    // Asked again, since the step above may have begun or ended the pause.
    if (input.IsPaused()) {
        for (const auto& [type, system] : world_.systems) {
            if (auto* work = dynamic_cast<BackgroundWork*>(system.get()))
                Guarded(nullptr, [work] { work->WhilePaused(); });
        }
        // A paused game may be ended without another word.
        CurrentDevices().store.Flush();
    }
    // The exchange clears the notices even when there is no renderer yet, and several of them
    // cause a single drop.
    if (std::exchange(input.lowMemoryNotices, 0) > 0 && renderer_) renderer_->DropCaches();
}

bool Engine::IsPaused() const {
    return GetSystem<InputSystem>().IsPaused();
}

void Engine::Draw() {
    const platform::PixelSize size = CurrentDevices().display.Size();
    GetRenderer().Draw(size.width, size.height);
}

Renderer& Engine::GetRenderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

}  // namespace bw
