#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// The tile mode's offer to play on after a video. The map opens it, waits with `WhileShown` and then reads
/// `isContinued`.
class ContinuePanel : public Panel {
public:
    static inline Ref<ContinuePanel> Instance;

    Ref<Object> noObj;  ///< The button that declines; it appears after a moment.
    bool isContinued = false;

    static void Describe(Schema<ContinuePanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp();
    void Continue();
    void ShowCancel();
};

}  // namespace bw
