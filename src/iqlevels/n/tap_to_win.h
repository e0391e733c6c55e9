#pragma once

#include "iqkit/input/hosted_tap_item.h"

namespace bw {

/// Tap it to win.
template <class Host>
class TapToWin : public HostedTapItem<Host> {
    void OnTap() override { this->levelS->Win(); }
};

}  // namespace bw
