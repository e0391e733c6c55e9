#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// Asks before the game ends. A button opens it with `QuitPanel.Show`.
class QuitPanel : public Panel {
public:
    static inline Ref<QuitPanel> Instance;

    static void Describe(Schema<QuitPanel>& s);
    void PostInit() override { Instance = this; }

    void Quit();
};

}  // namespace bw
