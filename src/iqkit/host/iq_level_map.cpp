#include "iqkit/host/iq_level_map.h"

#include "engine/input/desktop_phone.h"
#include "engine/render/world_text.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/loc_id.h"
#include "frame/localize/localization.h"
#include "frame/screens/game_ui.h"
#include "iqkit/input/shake.h"
#include "iqkit/motion/camera_script.h"

namespace bw {

BW_COMPONENT(hintLevel);
BW_COMPONENT(IQLevelMap);

void hintLevel::Describe(Schema<hintLevel>& s) {
    s.Optional("levelTextColor", &hintLevel::levelTextColor);
}

void IQLevelMap::SetUp(int /*number*/) {
    Clean();
    Init();
    Shake::instance->Reset();
    Attach();
    isFinished = false;
    currentHeart_ = 0;
    Active();
    ShowQuestion();
}

void IQLevelMap::Init() {
    LevelMap::Init();
    FindLayout();
}

void IQLevelMap::Attach() {
    CopyLayout();
    content->SetActive(true);
    isAttached = true;
}

// The map is hidden before every set-up and on leaving, so nothing of this attempt reaches the next level.
void IQLevelMap::OnDisable() {
    if (CameraScript::instance) CameraScript::instance->ResetCam();
    DesktopPhone::Reset();
}

void IQLevelMap::ShowQuestion() const {
    const Ref<hintLevel> levelInfo = Owner().GetComponentInChildren<hintLevel>();
    GameUI::Instance->SetQuestionText(levelInfo ? levelInfo->levelTextColor : kClear);

    const GameController& flow = *GameController::Instance;
    if (flow.currentMode != GameMode::Xmas) return;
    if (const Ref<WorldText> text = content->GetComponentInChildren<WorldText>()) {
        ShowText(*text, Localize(Loc::ID::Question(flow.currentMode, flow.currentLevel)));
    }
}

void IQLevelMap::Finish() {
    if (std::exchange(isFinished, true)) return;
    GameController::Instance->FinishLevel();
    EffectManager::Instance->PlayFireWork();
}

void IQLevelMap::Lose() {
    if (!std::exchange(isFinished, true)) GameController::Instance->GameOver();
}

void IQLevelMap::MissClick() {
    if (--currentHeart_ < 0) Lose();
}

void IQLevelMap::HideLevel() {
    Clean();
    Deactive();
}

}  // namespace bw
