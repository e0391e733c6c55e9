/*
 * Opens the screen at a level's end: Enter stops pin drawing, shows the panel, poses the hero and
 * schedules PlayTitleAnim. The clip's name waits in titleClip_ until that delayed call reads it.
 */
#include "frame/screens/end_screen.h"

#include "engine/animation/rig.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/screens/hero_skin.h"
#include "frame/screens/progress_strip.h"

namespace bw {

void EndScreen::Describe(Schema<EndScreen>& s) {
    s.Inherit<Panel>();
    s.Required("titleObj", &EndScreen::titleObj);
    s.Required("titleAnim", &EndScreen::titleAnim);
    s.Required("torvikAnim", &EndScreen::torvikAnim);
    s.Required("levelText", &EndScreen::levelText);
    s.Required("heartText", &EndScreen::heartText);
    s.Required("progress", &EndScreen::progress);
    s.Method("PlayTitleAnim", &EndScreen::PlayTitleAnim);
}

void EndScreen::Enter(const Entrance& entrance) {
    GameController& game = *GameController::Instance;
    game.canDrawPin = false;
    CoinManager::Instance->Hide(CoinManager::kAll);
    titleObj->SetActive(false);
    progress->Owner().SetActive(game.currentMode == GameMode::Block);
    Active();

    const Ref<LevelActor> hero = CurrentMap()->torvik;
    const bool turns = !entrance.turnsOnlyInCampaign || game.currentMode == GameMode::Block;
    // A negative x scale means that the hero is mirrored in the level, and flipX carries this
    // over. The map may have no hero, so he is tested before his scale is read.
    torvikAnim->flipX = turns && hero && hero->Owner().LocalScale().x < 0;
    torvikAnim->SetSkin(HeroSkin(*torvikAnim));
    torvikAnim->SetAnimation(0, entrance.heroClip, false);
    // Queued on the same track, so the loop follows the opening clip.
    torvikAnim->AddAnimation(0, entrance.heroLoop, true);

    titleClip_ = entrance.titleClip;
    // Drops a title call left from an earlier entrance, which could show the title too soon.
    CancelCalls();
    CallLater("PlayTitleAnim", entrance.titleDelay);
}

void EndScreen::PlayTitleAnim() {
    titleObj->SetActive(true);
    titleAnim->Play(titleClip_);
}

void EndScreen::UpdateHeart(int count) {
    heartText->text = std::to_string(count);
}

}  // namespace bw
