/*
 * Passes questions about the machine and the screen on to the current world's devices at the
 * moment of the call. Battery readings take a detour through the input system's Charger, which can
 * replace what the host says. The render scale is a setting, not a reading: it is kept in
 * DeviceSystem and so belongs to the current world.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/device_system.h"
#include "engine/input/input_system.h"

namespace bw {
namespace Device {

// Battery() converts by number, so both enums need the same order; comparing the last entries
// catches one that has grown alone.
static_assert(static_cast<int>(BatteryStatus::Full) == static_cast<int>(platform::BatteryStatus::Full));

namespace {

platform::Battery ReadBattery() {
    return GetSystem<InputSystem>().charger.Read(CurrentDevices().host);
}

}  // namespace

BatteryStatus Battery() {
    return static_cast<BatteryStatus>(ReadBattery().status);
}

bool IsPluggedIn() {
    return Battery() != BatteryStatus::Discharging;
}

float BatteryLevel() {
    return ReadBattery().level;
}

std::string Language() {
    return CurrentDevices().host.Language();
}

char DecimalMark() {
    // The languages that write a decimal comma; the others, and an unknown one, write a point.
    static constexpr std::string_view kCommaLanguages[] = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr", "gl",
        "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl", "nn",
        "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};
    const std::string language = Language();
    // Compares whole codes, so an empty language finds no match and gets '.'.
    return std::ranges::find(kCommaLanguages, language) != std::end(kCommaLanguages) ? ',' : '.';
}

std::string SystemDescription() {
    return CurrentDevices().host.SystemDescription();
}

std::string DataFolder() {
    return CurrentDevices().host.DataFolder();
}

std::string_view AppVersion() {
    return BRIMWOLD_VERSION;
}

std::string_view AppIdentifier() {
    return "games.brimwold";
}

void Vibrate(int milliseconds) {
    CurrentDevices().host.Vibrate(milliseconds);
}

bool OpenAddress(const std::string& address) {
    for (std::string_view scheme : {"https://", "http://", "mailto:"}) {
        // The prefix must match letter for letter; the host is not asked about anything else, and
        // the caller gets false.
        if (address.starts_with(scheme)) return CurrentDevices().host.OpenAddress(address);
    }
    LogWarning("Refused to open \"{}\"", address);
    return false;
}

bool CopyToClipboard(const std::string& text) {
    return CurrentDevices().host.SetClipboard(text);
}

void Quit() {
    CurrentDevices().host.RequestQuit();
}

}  // namespace Device

namespace Screen {
namespace {

constexpr float kLowestRenderScale = 0.25f;

}  // namespace

int Width() {
    return CurrentDevices().display.Size().width;
}

int Height() {
    return CurrentDevices().display.Size().height;
}

Vec2 Size() {
    const platform::PixelSize size = CurrentDevices().display.Size();
    return {size.width, size.height};
}

float Aspect() {
    // Size holds floats, so 1920 by 1080 gives about 1.78, where whole numbers would give 1.
    const Vec2 size = Size();
    return size.x / size.y;
}

float RenderScale() {
    return GetSystem<DeviceSystem>().renderScale;
}

void SetRenderScale(float scale) {
    // A request for 0.1 is kept as 0.25, and one for 2 as 1.
    GetSystem<DeviceSystem>().renderScale = Clamp(scale, kLowestRenderScale, 1.f);
}

}  // namespace Screen
}  // namespace bw
