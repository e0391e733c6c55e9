/*
 * Chooses the name of the skin that the hero's rig should wear, from the mode in play and the
 * saved choice, and checks the result against the rig before returning it.
 */
#include "frame/screens/hero_skin.h"

#include "engine/animation/rig.h"
#include "frame/flow/game_controller.h"
#include "frame/flow/level_manager.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

constexpr const char* kFirstSkin = "0";
constexpr const char* kHalloweenSkin = "3";

}  // namespace

std::string HeroSkin(const Rig& rig) {
    const GameController* game = GameController::Instance;
    // The mode of a level under construction outranks the controller's, so the hero is already
    // dressed for the level to come.
    const std::optional<GameMode> building = LevelManager::ModeBeingBuilt();
    const bool seasonal = building ? *building == GameMode::Halloween
                                   : game && game->IsInLevel() && game->currentMode == GameMode::Halloween;
    const std::string skin = seasonal ? kHalloweenSkin : std::to_string(PrefInfo::GetCurrentSkin(0));
    return rig.HasSkin(skin) ? skin : kFirstSkin;
}

}  // namespace bw
