/*
 * Puts the log entry, the help and the follow-up into the callback given to `OfferVideo`, so none
 * of them happens until it runs.
 */
#include "tiles/board_help.h"

#include "frame/service_hub.h"
#include "tiles/inventory.h"

namespace bw {

void OfferBoardHelp(Component& owner, BoardHelp help, std::function<void()> then) {
    OfferVideo(owner, [help, then = std::move(then)] {
        Services().LogEvent(help == BoardHelp::Hint ? "REWARD_HINTPIKACHU" : "REWARD_SWAPPIKACHU");
        if (help == BoardHelp::Hint) {
            Inventory::instance->SuggestEvent();
        } else {
            Inventory::instance->SwapSlots();
        }
        // Optional: calling an empty `std::function` would throw.
        if (then) then();
    });
}

}  // namespace bw
