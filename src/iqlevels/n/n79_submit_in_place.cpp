#include "iqkit/input/hosted_tap_item.h"
#include "iqlevels/n/n34_digit_slots.h"
#include "iqlevels/nv/nv79_place_item.h"

namespace bw {

/// Submits the typed answer, which is wrong whatever it says until the item has been put in its place.
class N79_SumitButton : public HostedTapItem<N34> {
public:
    Ref<NV79_Item> item;

    static void Describe(Schema<N79_SumitButton>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("item", &N79_SumitButton::item);
    }

private:
    void OnTap() override { item->isRightPos ? levelS->Check() : levelS->Lose(); }
};
BW_COMPONENT(N79_SumitButton);

}  // namespace bw
