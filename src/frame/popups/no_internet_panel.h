#pragma once

#include "frame/popups/panel.h"

namespace bw {

/// Tells the player that a video needs a connection. Play is closed while it is up.
class UINoInternetPanel : public Panel {
public:
    static inline Ref<UINoInternetPanel> instance;

    static void Describe(Schema<UINoInternetPanel>& s);
    void PostInit() override { instance = this; }
    void Deactive() override;

    void SetUp();
};

}  // namespace bw
