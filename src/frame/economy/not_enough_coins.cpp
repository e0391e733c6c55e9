/*
 * Writes the given number of coins into the popup's text and then shows the popup; the shop
 * button's method only closes it.
 */
#include "frame/economy/not_enough_coins.h"

#include "engine/ui/text.h"

namespace bw {

BW_COMPONENT(UINotEnoughCoins);

void UINotEnoughCoins::Describe(Schema<UINotEnoughCoins>& s) {
    s.Inherit<Panel>();
    s.Required("coinText", &UINotEnoughCoins::coinText);
    s.Method("GotoShopBtClk", &UINotEnoughCoins::GotoShopBtClk);
}

void UINotEnoughCoins::SetUp(int coin) {
    coinText->text = fmt::format("You only need {} <sprite=0>", coin);
    Active();
}

}  // namespace bw
