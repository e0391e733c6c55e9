#pragma once

#include "frame/popups/panel.h"

namespace bw {

class Text;

/// Tells the player how many coins are missing.
class UINotEnoughCoins : public Panel {
public:
    static inline Ref<UINotEnoughCoins> instance;

    Ref<Text> coinText;

    static void Describe(Schema<UINotEnoughCoins>& s);
    void PostInit() override { instance = this; }

    void SetUp(int coin);
    void GotoShopBtClk() { Close(); }
};

}  // namespace bw
