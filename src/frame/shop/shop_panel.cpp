/*
 * Runs the shop: fills its entries from the catalogue, previews the selected skin on the hero and
 * sells it for coins. ActiveTab rebuilds the whole view from the saved data and ends in Highlight,
 * which every change of selection passes through and which keeps currentButton, the price and the
 * preview in step.
 */
#include "frame/shop/shop_panel.h"

#include "engine/animation/rig.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/localize/localization.h"
#include "frame/popups/message_panel.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

constexpr const char* kNotForSale = "PLAY TO UNLOCK";

std::string PriceTag(const Item& item) {
    if (item.isFree) return kNotForSale;
    return fmt::format("<size=40>{}</size>\n<sprite=0>{}", Localize(Loc::ID::Common::Buynowtext), item.price);
}

}  // namespace

BW_COMPONENT(ShopPanel);

void ShopPanel::Describe(Schema<ShopPanel>& s) {
    s.Inherit<Panel>();
    s.Required("itemList", &ShopPanel::itemList);
    s.Required("buyBtn", &ShopPanel::buyBtn);
    s.Required("priceText", &ShopPanel::priceText);
    s.Required("totalText", &ShopPanel::totalText);
    s.Required("torvikAni", &ShopPanel::torvikAni);
    s.Method("SetUp", &ShopPanel::SetUp);
    s.Method("BuySelected", &ShopPanel::BuySelected);
}

void ShopPanel::OnLoad() {
    // Hidden entries count too, since ActiveTab hides those it has no item for and needs them all
    // by index.
    buttons = Owner().GetComponentsInChildren<ShopButton>(Hidden::Include);
    if (buttons.Count() < itemList->skinList.Count()) throw Fault("the shop has fewer entries than skins");
    // Checked at load, because Highlight later sets the skin by this name without asking.
    for (const Item& skin : itemList->skinList) {
        if (!torvikAni->HasSkin(std::to_string(skin.id)))
            throw Fault(fmt::format("the hero has no skin {}", skin.id));
    }
}

void ShopPanel::SetUp() {
    CoinManager::Instance->Hide(CoinManager::kAll);
    ActiveTab(kSkinType);
    Show();
}

void ShopPanel::ActiveTab(int type) {
    const List<Item>& items = itemList->Get(type);
    int owned = 0;
    for (int i = 0; i < buttons.Count(); ++i) {
        // With 12 entries and 9 items, the last three entries are hidden and keep whatever they
        // held.
        buttons[i]->Owner().SetActive(items.HasIndex(i));
        if (!items.HasIndex(i)) continue;
        buttons[i]->SetUp(type, items[i]);
        if (buttons[i]->isUnlocked) ++owned;
    }
    ShowText(*totalText,
             fmt::format("<sprite=15>{}: {}/{}", Localize(Loc::ID::Common::TotalText), owned, items.Count()));

    const int chosen = PrefInfo::GetCurrentSkin(type);
    // A saved choice outside the list falls back to the first item, which exists because the
    // catalogue refuses an empty skin list.
    Highlight(*buttons[items.HasIndex(chosen) ? chosen : 0]);
}

void ShopPanel::SetSelected(ShopButton& button) {
    // Choosing an owned skin saves it at once. One that is not owned is only previewed, and the
    // saved choice stays.
    if (button.isUnlocked) PrefInfo::SetCurrentSkin(button.item->id, button.type);
    Highlight(button);
}

void ShopPanel::BuySelected() {
    if (!IsOpen() || currentButton->isUnlocked) return;
    const Item& item = *currentButton->item;
    const int type = currentButton->type;
    if (item.isFree) {
        MessagePanel::Instance->SetUp(kNotForSale);
    } else if (CoinManager::Instance->GetCoin() < item.price) {
        // Too few coins closes the shop, with nothing spent or unlocked.
        Close();
    } else {
        CoinManager::Instance->AddCoin(-item.price);
        PrefInfo::SetUnlocked(item.id, true, type);
        PrefInfo::SetCurrentSkin(item.id, type);
        // Comes after both saves: the rebuild reads them to mark the item as owned, count it in
        // the total and select it, which also hides the buy button.
        ActiveTab(type);
    }
}

void ShopPanel::Highlight(ShopButton& button) {
    currentButton = button;
    // Goes through all the entries, so the one selected before returns to its normal size and
    // height.
    for (ShopButton* entry : buttons) entry->SetSelected(entry == &button);
    buyBtn->SetActive(!button.isUnlocked);
    ShowText(*priceText, PriceTag(*button.item));
    torvikAni->SetSkin(std::to_string(button.item->id));
}

}  // namespace bw
