#pragma once

#include "frame/shop/item_list.h"

namespace bw {

class Image;
class Text;

/// One entry of the shop.
class ShopButton : public Component {
public:
    const Item* item = nullptr;  ///< The catalogue's, which outlives the scene.
    int type = kSkinType;
    bool isUnlocked = false;  ///< Owned, as of the last set-up.
    Ref<Text> nameText;
    Ref<Image> iconImg;
    Ref<Object> iconObj;  ///< The mark of an item that is owned.

    static void Describe(Schema<ShopButton>& s);

    void SetUp(int itemType, const Item& shown);
    /// The selected entry stands out from the others.
    void SetSelected(bool isSelected);
    void OnSelected();
};

}  // namespace bw
