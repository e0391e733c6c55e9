#pragma once

#include "frame/popups/panel.h"

namespace bw {

class Text;

/// The developer's view of the built-in advertisements and their pacing.
class AdDebugger : public Panel {
public:
    static inline Ref<AdDebugger> Instance;

    Ref<Text> report;

    static void Describe(Schema<AdDebugger>& s);
    void PostInit() override { Instance = this; }
    void Update() override;

    void SetUp();
    void ShowConsent();
    void ShowConsentReminder();
};

}  // namespace bw
