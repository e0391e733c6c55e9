#include "engine/physics/collider.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Mix two colours into a new one, and leave no two of those that remain on top of each other.
class NV106 : public Component {
public:
    Ref<N12> levelS;
    List<Ref<Object>> listItem;
    Ref<Object> itemCheckActive;  ///< The mixed colour.
    float minDistance = 0.3f;
    bool canCheck = false;  ///< A colour has been put down, and none is being carried.
    bool canMix = true;     ///< There is one mix in an attempt.

    static void Describe(Schema<NV106>& s) {
        s.Required("levelS", &NV106::levelS);
        s.Required("listItem", &NV106::listItem);
        s.Required("itemCheckActive", &NV106::itemCheckActive);
        s.Optional("minDistance", &NV106::minDistance).Min(0);
    }

    void Update() override {
        if (CanPlay() && canCheck && itemCheckActive->IsActive() && AreAllApart()) levelS->Win();
    }

private:
    bool AreAllApart() const {
        for (int i = 0; i < listItem.Count(); ++i) {
            for (int j = i + 1; j < listItem.Count(); ++j) {
                const Object &a = *listItem[i], &b = *listItem[j];
                if (a.IsActive() && b.IsActive() && Distance(a.Position(), b.Position()) < minDistance)
                    return false;
            }
        }
        return true;
    }
};
BW_COMPONENT(NV106);

/// A colour; dropped on one that it mixes with, both give way to the mixture.
class NV106_ColorToMix : public DragItem {
public:
    Ref<NV106> levelS;
    bool isItemCheck = false;  ///< It can be mixed at all.
    List<Ref<BoxCollider>> rightArea;
    Ref<Object> itemToActive;

    static void Describe(Schema<NV106_ColorToMix>& s) {
        s.Required("levelS", &NV106_ColorToMix::levelS);
        s.Optional("isItemCheck", &NV106_ColorToMix::isItemCheck);
        s.Optional("rightArea", &NV106_ColorToMix::rightArea);
        s.Optional("itemToActive", &NV106_ColorToMix::itemToActive);
    }

    void OnLoad() override {
        if (isItemCheck && !itemToActive) throw Fault("a colour that mixes needs itemToActive");
    }

    void OnPointerRelease(const Pointer& pointer) override {
        DragItem::OnPointerRelease(pointer);
        levelS->canCheck = true;
    }

private:
    void OnGrab() override { levelS->canCheck = false; }
    void Follow(Vec2 position) override {
        levelS->canCheck = false;
        SetPosition(position);
    }

    void OnDrop() override {
        if (!isItemCheck || !levelS->canMix) return;
        for (const Ref<BoxCollider>& partner : rightArea) {
            // A place that cannot be measured is passed over.
            if (!partner || !TouchRect(*partner, RectForm::Centred).Contains(Position())) continue;
            levelS->canMix = false;
            itemToActive->SetPosition(partner->Position());
            itemToActive->SetActive(true);
            partner->Owner().SetActive(false);
            return Owner().SetActive(false);
        }
    }
};
BW_COMPONENT(NV106_ColorToMix);

}  // namespace bw
