/*
 * Moves the clock on and gathers the store's problems and warnings when a tick begins, and commits
 * the store when it ends.
 */
#include "engine/device/device_system.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bw {

// own_ is declared before devices_, so the simulated devices exist by the time View() is called.
DeviceSystem::DeviceSystem() : own_(std::make_unique<platform::SimulatedDevices>()), devices_(own_->View()) {}

DeviceSystem::DeviceSystem(const platform::Devices& devices) : devices_(devices) {}

void DeviceSystem::BeginTick() {
    devices_.clock.Pass(1.0 / Time::kTicksPerSecond);
    for (std::string& problem : devices_.store.TakeProblems()) {
        LogError("{}", problem);
        untoldSaveProblems.push_back(std::move(problem));
    }
    for (const std::string& warning : devices_.store.TakeWarnings()) LogWarning("{}", warning);
}

void DeviceSystem::EndTick() {
    devices_.store.Commit();
}

}  // namespace bw
