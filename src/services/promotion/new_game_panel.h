#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// Announces the app that the remote configuration names. It cannot be left for its first two seconds.
class NewGamePanel : public Panel {
public:
    static inline Ref<NewGamePanel> Instance;

    Ref<Object> skipBtn;

    static void Describe(Schema<NewGamePanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp();
    void Open();
    void DoActiveSkip();
};

}  // namespace bw
