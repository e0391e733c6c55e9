// Things that can be dragged about and judge nothing.

#include "engine/ui/input_field.h"
#include "iqkit/input/movable_items.h"

namespace bw {

/// A decoy or a cover.
class NV10_MovingItem : public SnapsBack<DragItem> {};
BW_COMPONENT(NV10_MovingItem);

/// An answer field that can be dragged aside; only a short tap opens it for typing. The field must let
/// presses through to this object's collider.
class NV18_MoveItem : public DragItem {
public:
    Ref<InputField> inputF;
    float timeThreshold = 0.2f;  ///< The longest tap, in seconds.

    static void Describe(Schema<NV18_MoveItem>& s) {
        s.Required("inputF", &NV18_MoveItem::inputF);
        s.Optional("timeThreshold", &NV18_MoveItem::timeThreshold).Min(0);
    }

    void Update() override {
        if (isBeingHeld()) timeHold_ += Time::Delta();
    }

private:
    void OnGrab() override {
        timeHold_ = 0;
        inputF->Unfocus();
        inputF->interactable = false;
    }

    void OnDrop() override {
        if (timeHold_ > timeThreshold) return;
        inputF->interactable = true;
        inputF->Focus();
    }

    float timeHold_ = 0;
};
BW_COMPONENT(NV18_MoveItem);

}  // namespace bw
