// Items that make an answer right instead of finding the right one.

#include <limits>

#include "engine/render/sprite_renderer.h"
#include "iqkit/host/choice_items.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/n52_stepper.h"

namespace bw {
namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

template <class Part>
List<Ref<Object>> OwnersOf(const List<Ref<Part>>& parts) {
    List<Ref<Object>> owners;
    for (const Ref<Part>& part : parts) owners.push_back(part->Owner());
    return owners;
}

}  // namespace

/// A numbered slot. It is taken while it has a child.
class NV26_Pos : public Component {
public:
    std::string value;

    static void Describe(Schema<NV26_Pos>& s) { s.Required("value", &NV26_Pos::value); }
};
BW_COMPONENT(NV26_Pos);

/// The slots of a level.
class NV26 : public Component {
public:
    List<Ref<NV26_Pos>> listPos;

    static void Describe(Schema<NV26>& s) { s.Required("listPos", &NV26::listPos); }
};
BW_COMPONENT(NV26);

/// Move it to a free slot, and that slot's number becomes the answer.
class NV26_Item : public DragItem {
public:
    Ref<NV26> levelS;
    Ref<N52> levelCheck;

    static void Describe(Schema<NV26_Item>& s) {
        s.Required("levelS", &NV26_Item::levelS);
        s.Required("levelCheck", &NV26_Item::levelCheck);
    }

private:
    void OnDrop() override {
        constexpr float kReach = 0.5f;
        const int index = Nearest(OwnersOf(levelS->listPos), kReach);
        if (index >= 0 && levelS->listPos[index]->Owner().ChildCount() == 0) {
            const NV26_Pos& slot = *levelS->listPos[index];
            Owner().SetParent(&slot.Owner());
            levelCheck->answer = slot.value;
        }
        Owner().SetLocalPosition({});
    }
};
BW_COMPONENT(NV26_Item);

/// Drop it, and the nearest choice takes on its look and becomes the right one.
class NV31_Item : public DragItem {
public:
    List<Ref<N12_item>> listItem;
    Ref<Object> rightObject;  ///< Moves to the chosen one.
    Sprite sprite;

    static void Describe(Schema<NV31_Item>& s) {
        s.Required("listItem", &NV31_Item::listItem);
        s.Required("rightObject", &NV31_Item::rightObject);
        s.Required("sprite", &NV31_Item::sprite);
    }

private:
    void OnDrop() override {
        const int index = Nearest(OwnersOf(listItem), kAnyDistance);
        if (index < 0) return Owner().SetLocalPosition({});
        N12_item& chosen = *listItem[index];
        chosen.right = true;
        chosen.GetComponent<SpriteRenderer>()->sprite = sprite;
        rightObject->SetPosition(chosen.Position());
        Owner().SetActive(false);
    }
};
BW_COMPONENT(NV31_Item);

}  // namespace bw
