/*
 * Answers the game's questions about the machine, and carries out its requests, through SDL and
 * the desktop helpers. Battery readings are cached between calls, and the vibration motor is
 * opened on first use and then kept.
 */
#include "platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop.h"

namespace bw::platform {
namespace {

/// Asking the system costs several file reads or a round trip to its power service.
constexpr uint64_t kBatteryFreshMilliseconds = 500;

// A machine with no battery counts as Unknown too.
BatteryStatus StatusOf(SDL_PowerState state) {
    switch (state) {
        case SDL_POWERSTATE_ON_BATTERY: return BatteryStatus::Discharging;
        case SDL_POWERSTATE_CHARGING: return BatteryStatus::Charging;
        case SDL_POWERSTATE_CHARGED: return BatteryStatus::Full;
        default: return BatteryStatus::Unknown;
    }
}

}  // namespace

SdlHost::SdlHost(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)), motor_(nullptr, SDL_HapticClose) {}

Battery SdlHost::ReadBattery() {
    // The stale time starts at 0, so the first call asks the system.
    if (const uint64_t now = SDL_GetTicks64(); now >= batteryStaleAt_) {
        int percent = -1;
        battery_.status = StatusOf(SDL_GetPowerInfo(nullptr, &percent));
        // SDL gives -1 when it cannot tell the percentage; 57 becomes 0.57.
        battery_.level = percent < 0 ? -1 : static_cast<float>(percent) / 100;
        batteryStaleAt_ = now + kBatteryFreshMilliseconds;
    }
    return battery_;
}

std::string SdlHost::Language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "";
    // SDL hands over the whole list as one allocation, so the language is copied before this
    // single free.
    SDL_free(locales);
    return language;
}

std::string SdlHost::SystemDescription() const {
    return SDL_GetPlatform();
}

void SdlHost::Vibrate(int milliseconds) {
    // The pointer is set even when the start fails or no motor is found, so the slow search
    // happens once.
    if (!haptics_) {
        haptics_ = std::make_unique<SdlSubsystem>(SDL_INIT_HAPTIC);
        if (haptics_->IsRunning() && SDL_NumHaptics() > 0) motor_.reset(SDL_HapticOpen(0));
        if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
    }
    // A negative length would become huge as an unsigned number: -1 is over four billion.
    if (motor_) SDL_HapticRumblePlay(motor_.get(), 1, static_cast<Uint32>(std::max(milliseconds, 0)));
}

bool SdlHost::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool SdlHost::SetClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void SdlHost::Notify(const std::string& sender, const std::string& title, const std::string& text) {
    ShowDesktopNotification(sender, title, text);
}

bool SdlHost::IsAppInstalled(const std::string& identifier) const {
    return HasDesktopEntry(identifier);
}

}  // namespace bw::platform
