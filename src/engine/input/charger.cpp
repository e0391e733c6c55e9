/*
 * Lays a pretend plug over the host's battery reading.
 */
#include "engine/input/charger.h"

namespace bw {
namespace {

using Status = platform::BatteryStatus;

constexpr float kMakeBelieveLevel = 0.73f;

}  // namespace

platform::Battery Charger::Read(platform::Host& host) {
    platform::Battery battery = host.ReadBattery();
    // Compared before the status is rewritten below, because Toggle stores the raw one. After a
    // press at Unknown, the status becomes Discharging and then Charging.
    if (overruled_ != battery.status) overruled_.reset();

    if (battery.level < 0) battery.level = kMakeBelieveLevel;
    if (battery.status == Status::Unknown) battery.status = Status::Discharging;
    if (overruled_)
        battery.status = battery.status == Status::Discharging ? Status::Charging : Status::Discharging;
    return battery;
}

void Charger::Toggle(platform::Host& host) {
    const Status status = host.ReadBattery().status;
    // A second press at the same status takes the first one back.
    overruled_ = overruled_ == status ? std::nullopt : std::optional(status);
}

}  // namespace bw
