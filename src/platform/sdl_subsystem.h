#pragma once

#include <cstdint>

namespace bw::platform {

/// Keeps one of SDL's subsystems (an `SDL_INIT_` flag) running for as long as it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsRunning() const { return running_; }

private:
    uint32_t flag_;
    bool running_;
};

}  // namespace bw::platform
