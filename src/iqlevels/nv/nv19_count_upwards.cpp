#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/order/order_record.h"

namespace bw {

/// One of a row of numbers to tap. The first tap is free, and each later one must be the next number up;
/// after a mistake the count starts again.
class NV19_Item : public HostedTapItem<Dae> {
public:
    Ref<NV19> levelCheck;
    int order = 0;
    bool willLoseWhenClick = false;  ///< A decoy.

    NV19_Item() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV19_Item>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("levelCheck", &NV19_Item::levelCheck);
        s.Optional("order", &NV19_Item::order).Min(0);
        s.Optional("willLoseWhenClick", &NV19_Item::willLoseWhenClick);
    }

private:
    void OnTap() override {
        if (willLoseWhenClick) return Miss();
        const int previous = levelCheck->Get(order, Position());
        if (previous < 0) return;
        if (previous + 1 != order) return Miss();
        if (levelCheck->Check()) levelS->Win();
    }

    void Miss() {
        levelCheck->Clear();
        levelS->Lose();
    }
};
BW_COMPONENT(NV19_Item);

/// Marks one of such a row.
class NV19_Item110 : public Component {};
BW_COMPONENT(NV19_Item110);

}  // namespace bw
