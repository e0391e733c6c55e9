/*
 * Runs the panels around the tracking request and logs what the player decided. Opening the dialog
 * or the settings page sets `isSettingsOpenned`; when the game next gains focus, `OnFocus` takes
 * that as the player's return, logs the answer and hides the panel. `SetUp` clears the flag for
 * each new showing.
 */
#include "services/tracking_consent.h"

#include "engine/device/device_system.h"
#include "engine/device/prefs.h"
#include "services/fire_base_manager.h"

namespace bw {
namespace {

constexpr const char* kReminderCountKey = "ATTPopupCount";

}  // namespace

BW_COMPONENT(AppTrackingListenner);
BW_COMPONENT(IOSTrackingPanel);
BW_COMPONENT(IOSTrackingReminderPanel);

void AppTrackingListenner::Describe(Schema<AppTrackingListenner>& s) {
    s.Optional("isTest", &AppTrackingListenner::isTest);
}

// Started from `Start`, when the panel may not exist yet, so it looks again each frame.
Sequence AppTrackingListenner::DoWaitForPanel() {
    while (!IOSTrackingPanel::Instance) co_await NextFrame();
    ShowPopUp();
}

void TrackingPanel::OnFocus(const char* logLabel, bool focused) {
    Log("{} {}", logLabel, focused ? "True" : "False");
    // Focus also changes for other reasons, such as a switch between apps; without the flag those
    // would be logged as a decision.
    if (!focused || !isSettingsOpenned) return;
    FireBaseManager::Instance->LogEvent(
        fmt::format("ATAllow_{}_{}", FireBaseManager::GetLevel(Prefs::GetInt(kReminderCountKey)),
                    AppTrackingListenner::Instance->IsAllow() ? "Allow" : "NotAllow"));
    Owner().SetActive(false);
}

void IOSTrackingPanel::Describe(Schema<IOSTrackingPanel>& s) {
    s.Inherit<Panel>();
    s.Method("SetUp", &IOSTrackingPanel::SetUp);
    s.Method("ShowDiaglog", &IOSTrackingPanel::ShowDiaglog);
}

void IOSTrackingPanel::SetUp() {
    isSettingsOpenned = false;
    Appear();
}

void IOSTrackingPanel::ShowDiaglog() {
    isSettingsOpenned = true;
    AppTrackingListenner::Instance->ShowAskPanel();
}

void IOSTrackingReminderPanel::Describe(Schema<IOSTrackingReminderPanel>& s) {
    s.Inherit<Panel>();
    s.Method("SetUp", &IOSTrackingReminderPanel::SetUp);
    s.Method("OpenSettings", &IOSTrackingReminderPanel::OpenSettings);
}

void IOSTrackingReminderPanel::SetUp() {
    isSettingsOpenned = false;
    // Counted on showing, so the event that `OnFocus` logs later includes this reminder.
    Prefs::Increment(kReminderCountKey);
    Show();
}

void IOSTrackingReminderPanel::OpenSettings() {
    CurrentDevices().host.OpenAddress("app-settings:");
    isSettingsOpenned = true;
}

}  // namespace bw
