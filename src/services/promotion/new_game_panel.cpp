/*
 * Holds the player on an announcement for `kSkipDelay` seconds, then lets them leave. `SetUp`
 * blocks the shared back button, and `DoActiveSkip` releases it.
 */
#include "services/promotion/new_game_panel.h"

#include "engine/device/prefs.h"
#include "frame/popups/back_button_controller.h"
#include "services/master_control.h"

namespace bw {
namespace {

constexpr float kSkipDelay = 2;

}  // namespace

BW_COMPONENT(NewGamePanel);

void NewGamePanel::Describe(Schema<NewGamePanel>& s) {
    s.Inherit<Panel>();
    s.Required("skipBtn", &NewGamePanel::skipBtn);
    s.Method("Open", &NewGamePanel::Open);
    s.Method("DoActiveSkip", &NewGamePanel::DoActiveSkip);
}

void NewGamePanel::SetUp() {
    skipBtn->SetActive(false);
    // Found by name, so it must match the name registered in `Describe`; if the call never came,
    // `canBack` would stay false.
    CallLater("DoActiveSkip", kSkipDelay);
    BackButtonController::Instance->canBack = false;
    overrideBack = true;
    Show();
}

void NewGamePanel::Open() {
    // Reads the package that `CopyRemoteValues` stored under this key before it started the wait
    // for the panel.
    MasterControl::Instance->OpenStorePageOf(Prefs::GetString("NewGame"));
    MasterControl::Instance->LogEvent("NewGamePanel_OpenStore");
}

void NewGamePanel::DoActiveSkip() {
    BackButtonController::Instance->canBack = true;
    skipBtn->SetActive(true);
    MasterControl::Instance->LogEvent("NewGamePanel_Skipclick");
}

}  // namespace bw
