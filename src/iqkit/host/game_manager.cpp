#include "iqkit/host/game_manager.h"

#include "frame/flow/level_map.h"
#include "frame/popups/message_panel.h"
#include "iqkit/motion/camera_script.h"

namespace bw {

BW_COMPONENT(GameManager);

void GameManager::Describe(Schema<GameManager>& s) {
    s.Optional("canPlay", &GameManager::canPlay);
    s.Method("SelectLevel", &GameManager::SelectLevel);
    s.Method("PlayNext", &GameManager::PlayNext);
    s.Method("PlayPrev", &GameManager::PlayPrev);
    s.Method("ReplayClick", &GameManager::ReplayClick);
    s.Method("ReplayLevel", &GameManager::ReplayLevel);
}

void GameManager::MakeInstance() {
    if (!instance) instance = this;
}

void GameManager::StartGame() {
    timePlay = 0;
    ContinueGame();
}

void GameManager::ContinueGame() {
    canPlay = isPlaying = canPause = true;
    StartCountTimePlay();
}

void GameManager::OpenLevel() {
    canPlay = false;
    isPlaying = canPause = true;
}

Sequence GameManager::CountTimePlay() {
    constexpr float kLongestCount = 40;
    while (canPlay && (timePlay += Time::Delta()) <= kLongestCount) co_await NextFrame();
}

void GameManager::Win() {
    replayCount = 0;
    CurrentMap()->Finish();
}

void GameManager::LoseLife() {
    CurrentMap()->Lose();
}

void GameManager::SelectLevel(int level) {
    if (level != levelNow) replayCount = 0;
    levelNow = level;
}

void GameManager::PlayPrev() {
    if (levelNow > 1) --levelNow;
}

void GameManager::ReplayLevel() {
    if (levelNow > 0) CameraScript::instance->ResetCam();
}

bool IsMessageShown() {
    return MessagePanel::Instance->IsShown();
}

}  // namespace bw
