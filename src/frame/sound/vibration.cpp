/*
 * Passes the time on to the device unless the saved setting is 0; a setting never saved counts as
 * on.
 */
#include "frame/sound/vibration.h"

#include "engine/device/device.h"
#include "engine/device/prefs.h"

namespace bw {

void Vibration::Vibrate(long milliseconds) {
    if (Prefs::GetInt("Vibration", 1) != 0) Device::Vibrate(static_cast<int>(milliseconds));
}

}  // namespace bw
