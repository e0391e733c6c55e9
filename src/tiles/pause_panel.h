#pragma once

#include "frame/popups/panel.h"
#include "tiles/board_help.h"

namespace bw {

/// The tile mode's pause. The timer stands still for as long as it is shown.
class PausePanel : public Panel {
public:
    static inline Ref<PausePanel> Instance;

    static void Describe(Schema<PausePanel>& s);
    void PostInit() override { Instance = this; }
    void Deactive() override;

    void SetUp();
    void Hint() { Offer(BoardHelp::Hint); }
    void Swap() { Offer(BoardHelp::Reshuffle); }
    void Retry();

private:
    void Offer(BoardHelp help);
};

}  // namespace bw
