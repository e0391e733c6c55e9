/*
 * Shows the state of each built-in ad format, the level-start count and the connection state as
 * one block of text, rebuilt on every Update. It only reads from the MasterControl hub and its
 * children, and its two consent methods hand over to the iOS tracking panels, whose instances must
 * exist by then.
 */
#include "services/backends/ad_debugger.h"

#include "engine/ui/text.h"
#include "services/ads/master_ads_controller.h"
#include "services/backends/built_in_ads.h"
#include "services/master_control.h"
#include "services/tracking_consent.h"

namespace bw {

BW_COMPONENT(AdDebugger);

void AdDebugger::Describe(Schema<AdDebugger>& s) {
    s.Inherit<Panel>();
    s.Required("report", &AdDebugger::report);
    s.Method("ShowConsent", &AdDebugger::ShowConsent);
    s.Method("ShowConsentReminder", &AdDebugger::ShowConsentReminder);
}

void AdDebugger::SetUp() {
    // Fills the text before the panel shows, so that it does not open with an old report.
    Update();
    Show();
}

void AdDebugger::ShowConsent() {
    IOSTrackingPanel::Instance->SetUp();
}

void AdDebugger::ShowConsentReminder() {
    IOSTrackingReminderPanel::Instance->SetUp();
}

void AdDebugger::Update() {
    const MasterControl& hub = *MasterControl::Instance;
    report->text.clear();
    // The hub may have no built-in backend beneath it; the format lines are then left out and the
    // rest still appears.
    if (const Ref<BuiltInAds> ads = hub.Owner().GetComponentInChildren<BuiltInAds>()) {
        for (const std::string_view format : EnumNames<AdFormat>())
            report->text += fmt::format("{}: {}\n", format, ads->StateOf(*ParseEnum<AdFormat>(format)));
    }
    report->text += fmt::format("Level starts counted: {}\nLast check: {}", hub.adsController->countGame,
                                hub.isConnected ? "connected" : "not connected");
}

}  // namespace bw
