#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

class NV38_Check;

/// A tap on it is right if none of the others is farther from the measuring point.
class NV38_Item : public HostedTapItem<N12> {
public:
    Ref<NV38_Check> checkP;
    float distance = 0;  ///< As the level gives it, until the point is first put down.

    NV38_Item() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV38_Item>& s);

private:
    void OnTap() override;
};

/// The measuring point; wherever it is put down, all distances are taken afresh.
class NV38_Check : public DragItem {
public:
    List<Ref<NV38_Item>> listItem;
    Ref<Object> DesP;  ///< The spot on it that is measured from.

    static void Describe(Schema<NV38_Check>& s) {
        s.Required("listItem", &NV38_Check::listItem);
        s.Required("DesP", &NV38_Check::DesP);
    }

    bool Check(float d) const {
        return std::ranges::all_of(listItem, [=](const auto& item) { return d >= item->distance; });
    }

private:
    void OnDrop() override {
        for (const auto& item : listItem) item->distance = Distance(DesP->Position(), item->Position());
    }
};

void NV38_Item::Describe(Schema<NV38_Item>& s) {
    s.Inherit<HostedTapItem>();
    s.Required("checkP", &NV38_Item::checkP);
    s.Required("distance", &NV38_Item::distance).Min(0);
}

void NV38_Item::OnTap() {
    levelS->Judge(checkP->Check(distance));
}

BW_COMPONENT(NV38_Item);
BW_COMPONENT(NV38_Check);

}  // namespace bw
