#pragma once

#include "iqkit/order/order_record.h"

namespace bw {

/// Leaves a wrong set of picks on show for a moment, and then clears it and its marks for a new try. Start it
/// on the component that owns `picks`.
inline Sequence ForgetPicks(List<int>& picks, List<Ref<Object>> marks) {
    constexpr float kShownSeconds = 0.5f;
    co_await Seconds(kShownSeconds);
    picks.clear();
    for (const Ref<Object>& mark : marks) mark->SetActive(false);
}

}  // namespace bw
