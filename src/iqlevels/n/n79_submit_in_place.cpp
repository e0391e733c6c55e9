#include "iqkit/input/tap_item.h"
#include "iqlevels/n/n34_digit_slots.h"
#include "iqlevels/nv/nv79_place_item.h"

namespace bw {

/// Submits the typed answer, which is wrong whatever it says until the item has been put in its place.
class N79_SumitButton : public TapItem {
public:
    Ref<N34> levelS;
    Ref<NV79_Item> item;

    static void Describe(Schema<N79_SumitButton>& s) {
        s.Inherit<TapItem>();
        s.Optional("levelS", &N79_SumitButton::levelS);
        s.Required("item", &N79_SumitButton::item);
    }

private:
    void OnTap() override {
        if (!levelS) return LogError("N34_okBtn: levelS null");
        item->isRightPos ? levelS->Check() : levelS->Lose();
    }
};
BW_COMPONENT(N79_SumitButton);

}  // namespace bw
