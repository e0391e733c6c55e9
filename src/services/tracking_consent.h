#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// Stands for the system's request for consent to tracking, which only some phones have.
class AppTrackingListenner : public Component {
public:
    static inline Ref<AppTrackingListenner> Instance;

    bool isTest = false;  ///< Acts as if the player had refused.

    static void Describe(Schema<AppTrackingListenner>& s);
    void OnCreate() override { Instance = this; }
    void Start() override { StartSequence(DoWaitForPanel()); }

    /// This platform has no such request, so neither shows anything.
    void ShowPopUp() {}
    void ShowAskPanel() {}
    bool IsAllow() const { return !isTest; }
    bool CheckVersionAbove145() const { return isTest; }

private:
    Sequence DoWaitForPanel();
};

/// A panel that sends the player out of the game to decide, and reports the decision on their return.
class TrackingPanel : public Panel {
protected:
    void OnFocus(const char* logLabel, bool focused);

    bool isSettingsOpenned = false;
};

/// Explains the request before the system makes it.
class IOSTrackingPanel : public TrackingPanel {
public:
    static inline Ref<IOSTrackingPanel> Instance;

    static void Describe(Schema<IOSTrackingPanel>& s);
    void PostInit() override { Instance = this; }
    void OnAppFocus(bool focused) override { OnFocus("ON FOCUS CHECK", focused); }

    void SetUp();
    void ShowDiaglog();
};

/// Leads a player who has refused to the game's page in the system's settings.
class IOSTrackingReminderPanel : public TrackingPanel {
public:
    static inline Ref<IOSTrackingReminderPanel> Instance;

    static void Describe(Schema<IOSTrackingReminderPanel>& s);
    void PostInit() override { Instance = this; }
    void OnAppFocus(bool focused) override { OnFocus("ON FOCUS SETTINGS CHECK", focused); }
    void Show() override { Appear(); }

    void SetUp();
    void OpenSettings();
};

}  // namespace bw
