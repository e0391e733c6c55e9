#pragma once

#include "frame/popups/panel.h"
#include "frame/shop/shop_button.h"

namespace bw {

class Rig;

/// The shop in which the player buys and chooses the hero's skins. Its entries are the ShopButtons beneath
/// it.
class ShopPanel : public Panel {
public:
    static inline Ref<ShopPanel> Instane;

    const ItemList* itemList = nullptr;
    List<Ref<ShopButton>> buttons;
    Ref<ShopButton> currentButton;
    Ref<Object> buyBtn;
    Ref<Text> priceText, totalText;
    Ref<Rig> torvikAni;  ///< Wears the selected skin.

    static void Describe(Schema<ShopPanel>& s);
    void OnLoad() override;
    void PostInit() override { Instane = this; }

    void SetUp();
    /// Fills the entries with the items of that kind, and selects the one in use.
    void ActiveTab(int type);
    /// An item that is owned is put to use at once; any other is only tried on.
    void SetSelected(ShopButton& button);
    /// With too few coins the shop closes instead.
    void BuySelected();

private:
    void Highlight(ShopButton& button);
};

}  // namespace bw
