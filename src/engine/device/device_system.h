#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "platform/devices.h"

namespace bw {

/// The world's hold on its devices. It ends every tick by committing the saved values.
class DeviceSystem final : public System {
public:
    /// A world that was given no devices gets simulated ones of its own.
    DeviceSystem();
    explicit DeviceSystem(const platform::Devices& devices);

    void BeginTick() override;
    void EndTick() override;

    const platform::Devices& Devices() const { return devices_; }

    float renderScale = 1;
    std::vector<std::string> untoldSaveProblems;

private:
    std::unique_ptr<platform::SimulatedDevices> own_;
    platform::Devices devices_;
};

/// The current world's, for the engine's systems; game code uses `Input`, `Prefs`, `Device` and the like.
inline const platform::Devices& CurrentDevices() {
    return GetSystem<DeviceSystem>().Devices();
}

}  // namespace bw
