#include "tiles/board_help.h"

#include "frame/flow/game_controller.h"
#include "frame/service_hub.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"

namespace bw {

void OfferBoardHelp(Component& owner, BoardHelp help, std::function<void()> then) {
    if (GameMaster::instance->isGameOver) return;
    OfferVideo(owner, [help, then = std::move(then), attempt = GameController::Instance->playCount] {
        Services().LogEvent(help == BoardHelp::Hint ? "REWARD_HINTPIKACHU" : "REWARD_SWAPPIKACHU");
        if (!GameMaster::instance->isActive || attempt != GameController::Instance->playCount) return;
        if (help == BoardHelp::Hint) {
            Inventory::instance->SuggestEvent();
        } else {
            Inventory::instance->SwapSlots();
        }
        if (then) then();
    });
}

}  // namespace bw
