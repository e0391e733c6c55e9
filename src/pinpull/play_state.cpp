/*
 * Answers what the player may do and which mode applies, coping with an absent GameController:
 * then nobody may act and the mode is Block.
 */
#include "pinpull/play_state.h"

#include "frame/flow/game_controller.h"
#include "frame/flow/level_manager.h"
#include "frame/popups/message_panel.h"

namespace bw {

bool CanActOnLevel() {
    return GameController::Instance && GameController::Instance->canDrawPin &&
           !(MessagePanel::Instance && MessagePanel::Instance->IsShown());
}

GameMode CurrentMode() {
    // A level under construction takes precedence over the mode being played.
    if (const std::optional<GameMode> building = LevelManager::ModeBeingBuilt()) return *building;
    return GameController::Instance ? GameController::Instance->currentMode : GameMode::Block;
}

}  // namespace bw
