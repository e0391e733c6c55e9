/*
 * Shows one catalogue item and passes a press on to the shop panel. The panel calls SetUp to fill
 * the entry and SetSelected to set it off from its neighbours; the entry itself never decides
 * which one is selected.
 */
#include "frame/shop/shop_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "frame/localize/localization.h"
#include "frame/save/pref_info.h"
#include "frame/shop/shop_panel.h"

namespace bw {
namespace {

constexpr Color kNotOwned{0.5f, 0.5f, 0.5f, 1};
constexpr float kSelectedScale = 1.2f;
constexpr float kOtherScale = 0.9f;
constexpr float kSelectedHeight = -20;
constexpr float kOtherHeight = 16;

}  // namespace

BW_COMPONENT(ShopButton);

void ShopButton::Describe(Schema<ShopButton>& s) {
    s.Required("nameText", &ShopButton::nameText);
    s.Required("iconImg", &ShopButton::iconImg);
    s.Required("iconObj", &ShopButton::iconObj);
    s.Method("OnSelected", &ShopButton::OnSelected);
}

// Keeps a pointer to the item, so pass one from the catalogue and not a temporary. Ownership is
// read once here: after a purchase the entry looks locked until it is set up again.
void ShopButton::SetUp(int itemType, const Item& shown) {
    item = &shown;
    type = itemType;
    isUnlocked = PrefInfo::IsUnlocked(shown.id, type);
    ShowText(*nameText, Localize(shown.name.id));
    iconImg->sprite = shown.icon;
    iconImg->color = isUnlocked ? kWhite : kNotOwned;
    iconObj->SetActive(isUnlocked);
}

void ShopButton::SetSelected(bool isSelected) {
    Owner().SetLocalScale(isSelected ? kSelectedScale : kOtherScale);
    UiRect& rect = *GetComponent<UiRect>();
    // Only the height changes; the horizontal position is kept as the layout has it.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, isSelected ? kSelectedHeight : kOtherHeight});
}

void ShopButton::OnSelected() {
    ShopPanel::Instane->SetSelected(*this);
}

}  // namespace bw
