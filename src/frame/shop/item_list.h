#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "frame/localize/text_table.h"

namespace bw {

/// The kind of item that dresses the hero. Kinds are numbers because they are part of save keys.
inline constexpr int kSkinType = 0;

/// Something that the shop sells.
struct Item {
    int id = 0;           ///< Its place in the list and, written out, the name of the rig's skin.
    bool isFree = false;  ///< Not sold for coins.
    int price = 0;
    Sprite icon;
    TextKey name;

    static void Describe(Schema<Item>& s);
};

/// The shop's catalogue, read from a content file.
struct ItemList {
    ItemList(Content& content, const std::string& path);

    /// Empty for an unknown kind.
    const List<Item>& Get(int type) const;
    const Item& Get(int id, int type) const { return Get(type)[id]; }

    List<Item> skinList;
};

/// A field that names the catalogue's file, without ".yaml".
void Decode(const Node& node, const Decoder& decoder, const ItemList*& value);

}  // namespace bw
