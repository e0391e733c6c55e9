#include "frame/popups/panel_manager.h"

#include "frame/popups/back_button_controller.h"

namespace bw {

BW_COMPONENT(PanelManager);

void PanelManager::Describe(Schema<PanelManager>& s) {
    s.Optional("panels", &PanelManager::panels);
}

void PanelManager::Init() {
    Instance = this;
    for (const Ref<Object>& child : Owner().Children()) {
        const Ref<Panel> panel = child->GetComponent<Panel>();
        if (panel && !panels.Contains(panel)) panels.push_back(panel);
    }
    for (const Ref<Panel>& panel : panels) Guarded(panel, [&] { panel->Init(); });
}

void PanelManager::DismissAll() {
    for (const Ref<Panel>& panel : panels) {
        // The message box comes back for as long as it has a queue.
        while (panel->IsShown()) panel->Deactive();
    }
    BackButtonController::Instance->Clear();
}

}  // namespace bw
