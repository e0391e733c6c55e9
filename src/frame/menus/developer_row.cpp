#include "frame/menus/developer_row.h"

#include "engine/core/parse.h"
#include "engine/ui/input_field.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/menus/home.h"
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
    const std::optional<int> level = ParseInt(levelField->text);
    if (!level) return;
    // Opened from the home screen, the level would otherwise start unseen beneath it.
    if (Home::Instance->Owner().IsActive()) Home::Instance->Deactive();
    // A number that has no level goes home with the broken-level message, as any level that will not load.
    GameController::Instance->SetUp(*level, GameController::Instance->currentMode);
}

void DeveloperRow::DebugAd() {
    Services().ShowAdDebugger();
}

}  // namespace bw
