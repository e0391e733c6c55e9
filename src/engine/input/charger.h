#pragma once

#include <optional>

#include "platform/host.h"

namespace bw {

/// The battery as the game sees it: the machine's own, or a make-believe one where it has none, with a plug
/// that a key can push in or pull out.
class Charger {
public:
    platform::Battery Read(platform::Host& host);
    void Toggle(platform::Host& host);

private:
    /// What the machine said when the key was pressed. The key's word holds until the machine says otherwise.
    std::optional<platform::BatteryStatus> overruled_;
};

}  // namespace bw
