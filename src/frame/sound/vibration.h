#pragma once

namespace bw::Vibration {

/// Shakes the device, unless the player has switched that off.
void Vibrate(long milliseconds);

}  // namespace bw::Vibration
