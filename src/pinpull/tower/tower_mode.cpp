/*
 * Runs a tower level: the camera follows the chest down, and the sky backdrop shows while the map
 * is enabled. SetUp finds the chest, and until then Update does nothing. The inherited isFinished
 * flag stops the camera and guards against a second loss.
 */
#include "pinpull/tower/tower_mode.h"

#include "engine/render/pictures_ahead.h"
#include "frame/flow/game_controller.h"
#include "frame/view/back_ground_manager.h"
#include "pinpull/characters/treasure_chest.h"
#include "pinpull/tower/blocks.h"

namespace bw {
namespace {

/// The sky above the clouds, which goes with the camera.
Ref<Object> Backdrop() {
    // May be empty when there is no background manager; ShowBackdrop then does nothing.
    return BackGroundManager::Instance ? BackGroundManager::Instance->Owner().Find("TowerBackdrop") : nullptr;
}

void ShowBackdrop(bool shown) {
    if (const Ref<Object> bg = Backdrop()) bg->SetActive(shown);
}

}  // namespace

BW_COMPONENT(TowerMode);

Ref<TowerMode> CurrentTower() {
    return CurrentMap().As<TowerMode>();
}

void TowerMode::OnLoad() {
    TallMap::OnLoad();
    // Hidden objects count too, since the map may still be out of sight at this point.
    if (!Owner().GetComponentInChildren<TreasureChest>(Hidden::Include)) throw Fault("a tower needs a chest");
    // Loaded out of sight, it is shown once the cover has come down.
    if (const Ref<Object> bg = Backdrop()) MakePicturesAhead(bg);
}

void TowerMode::OnEnable() {
    ShowBackdrop(true);
}

void TowerMode::OnDisable() {
    ShowBackdrop(false);
}

void TowerMode::SetUp(int number) {
    TallMap::SetUp(number);
    followChest_ = content->GetComponentInChildren<TreasureChest>();
    OpenAt(followChest_->Owner().LocalPosition());
}

void TowerMode::Update() {
    if (isFinished || !followChest_) return;
    const float height = followChest_->Position().y;
    IsPanning() ? Pan(height) : StepCamera(height);
}

void TowerMode::Lose() {
    // Sets the flag and tests its old value in one step, so GameOver is not called for a level
    // that has already finished.
    if (!std::exchange(isFinished, true)) GameController::Instance->GameOver();
}

void TowerMode::DestroyAllBlock() {
    for (const Ref<WoodBlock>& block : content->GetComponentsInChildren<WoodBlock>()) block->Destroy();
}

}  // namespace bw
