#pragma once

#include <cstdint>
#include <memory>

#include "platform/host.h"
#include "platform/sdl_subsystem.h"

struct _SDL_Haptic;

namespace bw::platform {

/// The machine that the game really runs on.
class SdlHost final : public Host {
public:
    explicit SdlHost(std::string dataFolder);

    Battery ReadBattery() override;
    std::string Language() const override;
    std::string SystemDescription() const override;
    std::string DataFolder() const override { return dataFolder_; }
    void Vibrate(int milliseconds) override;
    bool OpenAddress(const std::string& address) override;
    bool SetClipboard(const std::string& text) override;
    void Notify(const std::string& sender, const std::string& title, const std::string& text) override;
    bool IsAppInstalled(const std::string& identifier) const override;

private:
    std::string dataFolder_;
    Battery battery_;
    uint64_t batteryStaleAt_ = 0;
    std::unique_ptr<SdlSubsystem>
        haptics_;  ///< Started by the first vibration: the search for motors is slow.
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> motor_;
};

}  // namespace bw::platform
