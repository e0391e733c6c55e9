/*
 * Reads the shop's catalogue from content and checks it at load, so that the rest of the shop can
 * use an item's id as its index.
 */
#include "frame/shop/item_list.h"

#include "engine/content/content.h"

namespace bw {

void Item::Describe(Schema<Item>& s) {
    s.Required("id", &Item::id);
    s.Optional("isFree", &Item::isFree);
    s.Optional("price", &Item::price).Min(0);
    s.Required("icon", &Item::icon);
    s.Required("name", &Item::name);
}

ItemList::ItemList(Content& content, const std::string& path) {
    const Node& document = content.Document(path);
    document.AllowOnly({"skinList"});
    const Node& skins = document.At("skinList");
    Decode(skins, Decoder{content}, skinList);
    if (skinList.empty()) skins.Fail("the hero needs at least one skin");
    for (int i = 0; i < skinList.Count(); ++i) {
        // Get looks an item up by using its id as the index. Ids 0, 2 would fail at the second
        // entry, which should be 1.
        if (skinList[i].id != i) skins.AsList()[static_cast<size_t>(i)].Fail("ids must count up from 0");
    }
}

const List<Item>& ItemList::Get(int type) const {
    // Static because the caller receives a reference that must stay valid.
    static const List<Item> kNone;
    return type == kSkinType ? skinList : kNone;
}

// Turns a name such as "shop" into "shop.yaml". The pointer refers to the content's own asset, so
// the field does not own it.
void Decode(const Node& node, const Decoder& decoder, const ItemList*& value) {
    const std::string path = node.AsText() + ".yaml";
    if (!decoder.content.Exists(path)) node.Fail(fmt::format("unknown catalogue '{}'", node.text));
    value = &decoder.content.Asset<ItemList>(path);
}

}  // namespace bw
