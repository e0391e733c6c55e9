#include <algorithm>
#include "iqlevels/level/story_items.h"

namespace bw {

/// A place for the item whose `order` is its `boxOrder`.
class box63 : public Component {
public:
    int boxOrder = 0;

    static void Describe(Schema<box63>& s) {
        s.Required("boxOrder", &box63::boxOrder);
        s.Method("Hold", &box63::Hold);
        s.Method("Realease", &box63::Realease);
    }

    /// A box holds one item: the last one put in it.
    void Hold(int order) {
        itemOrder_ = order;
        isHoldingItem_ = true;
    }
    void Realease() {
        itemOrder_ = 0;
        isHoldingItem_ = false;
    }
    int GetBoxOrder() const { return boxOrder; }
    /// 0 when it is empty.
    int GetItemOrder() const { return itemOrder_; }

private:
    int itemOrder_ = 0;
    bool isHoldingItem_ = false;
};
BW_COMPONENT(box63);

/// Put each thing in its own box, then hand them in.
class Level63 : public StoryLevel {
public:
    List<Ref<box63>> listBox;

    Level63() : StoryLevel({.startWait = 0.3f, .winWait = 0.5f, .loseWait = 0.5f, .loss = Settles::Play}) {}

    static void Describe(Schema<Level63>& s) {
        DescribeWithLead(s);
        s.Required("listBox", &Level63::listBox);
    }

    void Check() override {
        Judge(std::ranges::all_of(listBox,
                                  [](const auto& box) { return box->GetItemOrder() == box->GetBoxOrder(); }));
    }
};
BW_COMPONENT(Level63);

/// Goes into the box whose drop point it is let go on, or else home.
class item63 : public StoryDragItem<Level63> {
public:
    int order = 0;
    Ref<Object> dp1, dp2, dp3;
    Ref<box63> b1, b2, b3;

    static void Describe(Schema<item63>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("order", &item63::order);
        s.Required("dp1", &item63::dp1);
        s.Required("dp2", &item63::dp2);
        s.Required("dp3", &item63::dp3);
        s.Required("b1", &item63::b1);
        s.Required("b2", &item63::b2);
        s.Required("b3", &item63::b3);
    }

private:
    static constexpr float kReach = 0.5f;

    // Leaving a box empties it, whatever else was dropped on it.
    void OnDrop() override {
        if (Enter(*dp1, b1) || Enter(*dp2, b2) || Enter(*dp3, b3)) return;
        GoHome();
        if (bNow_) bNow_->Realease();
        bNow_ = {};
    }

    bool Enter(const Object& point, Ref<box63> box) {
        if (!IsNear(point, kReach)) return false;
        SetPosition(point.Position());
        if (bNow_ && bNow_ != box) bNow_->Realease();
        box->Hold(order);
        bNow_ = box;
        return true;
    }

    Ref<box63> bNow_;
};
BW_COMPONENT(item63);

class submitButton63 : public SubmitItem<Level63> {};
BW_COMPONENT(submitButton63);

}  // namespace bw
