#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Hides an item in one of several containers, drawn at random; the player shakes them to find it.
class NV96 : public Component {
public:
    List<Ref<Object>> listContainer;
    Ref<Object> itemToHide;  ///< Inactive until it is found.
    Vec2 localPosOfItem{};

    static void Describe(Schema<NV96>& s) {
        s.Required("listContainer", &NV96::listContainer);
        s.Required("itemToHide", &NV96::itemToHide);
        s.Optional("localPosOfItem", &NV96::localPosOfItem);
    }

    void OnLoad() override {
        if (listContainer.empty()) throw Fault("there is nowhere to hide the item");
    }

    void Start() override {
        itemToHide->SetParent(Random().Pick(listContainer));
        itemToHide->SetLocalPosition(localPosOfItem);
    }
};
BW_COMPONENT(NV96);

/// A container. Dragged far enough for long enough, it gives up the item if it holds anything, which only
/// the one with the item does.
class NV96_ShakeItem : public DragItem {
public:
    Ref<N12> levelS;
    Ref<NV96> levelC;
    float distanceThreshold = 0;  ///< A frame counts while the finger is this far from where it went down.
    int changeNeed = 1;           ///< Frames, over all grabs.

    static void Describe(Schema<NV96_ShakeItem>& s) {
        s.Required("levelS", &NV96_ShakeItem::levelS);
        s.Required("levelC", &NV96_ShakeItem::levelC);
        s.Required("distanceThreshold", &NV96_ShakeItem::distanceThreshold).Min(0);
        s.Required("changeNeed", &NV96_ShakeItem::changeNeed).Min(1);
    }

    // It is carried by its middle, wherever it was taken.
    void OnPointerPress(const Pointer& pointer) override {
        if (isBeingHeld()) return;
        lastP_ = pointer.world;
        grip_ = pointer.world - Position();
        Grab(pointer);
    }

private:
    void OnGrab() override { Log("Hmmmz"); }

    void Follow(Vec2 position) override {
        SetPosition(position + grip_);
        if (Distance(Position(), lastP_) <= distanceThreshold || ++changeCount_ < changeNeed) return;
        if (Owner().ChildCount() == 0) return;
        levelC->itemToHide->SetActive(true);
        levelS->Win();
    }

    Vec2 lastP_{};
    Vec2 grip_{};
    int changeCount_ = 0;
};
BW_COMPONENT(NV96_ShakeItem);

}  // namespace bw
