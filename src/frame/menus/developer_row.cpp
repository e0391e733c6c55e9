#include "frame/menus/developer_row.h"

#include "engine/core/parse.h"
#include "engine/ui/input_field.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/menus/setting_panel.h"
#include "frame/service_hub.h"

namespace bw {

BW_COMPONENT(DeveloperRow);

void DeveloperRow::Describe(Schema<DeveloperRow>& s) {
    s.Required("levelField", &DeveloperRow::levelField);
    s.Required("levelControls", &DeveloperRow::levelControls);
    s.Required("adButton", &DeveloperRow::adButton);
    s.Method("Apply", &DeveloperRow::Apply);
    s.Method("DebugAd", &DeveloperRow::DebugAd);
}

void DeveloperRow::OnEnable() {
    for (Object* control : levelControls) control->SetActive(Controller::Instance->isTest);
    adButton->SetActive(Services().IsShowDebugAd());
}

void DeveloperRow::Apply() {
    if (!SettingPanel::Instance->IsOpen()) return;
    SettingPanel::Instance->Close();
    const GameMode mode = GameController::Instance->currentMode;
    const int level = ParseInt(levelField->text).value_or(0);
    if (level >= 1 && level <= LevelManager::Instance->GetTotalLevel(mode)) {
        Controller::Instance->OpenLevelNow(level, mode);
    }
}

void DeveloperRow::DebugAd() {
    Services().ShowAdDebugger();
}

}  // namespace bw
