#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace bw {

/// `NotCharging` is plugged in without gaining charge; `Discharging` is unplugged.
BW_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full);

/// The machine that the game runs on.
namespace Device {

/// Never `Unknown`: a machine without a battery gets a make-believe one, which the charger key plugs in.
BatteryStatus Battery();
/// Any status but `Discharging`.
bool IsPluggedIn();
/// 0 to 1.
float BatteryLevel();

/// The player's language as an ISO 639-1 code ("en", "ja"); empty when unknown.
std::string Language();
/// The mark that ends the whole part of a number as the machine's language writes it: '.' or ','.
char DecimalMark();
std::string SystemDescription();
/// Where the game may keep files; empty when it may keep none.
std::string DataFolder();

std::string_view AppVersion();
std::string_view AppIdentifier();

void Vibrate(int milliseconds);
/// Opens an "https:", "http:" or "mailto:" address outside the game. Anything else is refused, since the
/// system would as readily run a program, and some addresses come from the network.
bool OpenAddress(const std::string& address);
bool CopyToClipboard(const std::string& text);
/// Ends the game after this tick.
void Quit();

}  // namespace Device

/// The area that the game fills, in pixels. It changes when the window is resized.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();

/// The share of those pixels, each way, that the renderer draws: 0.5 for low graphics. Sizes and pointer
/// positions do not change with it.
float RenderScale();
/// Clamped to [0.25, 1].
void SetRenderScale(float scale);

}  // namespace Screen
}  // namespace bw
