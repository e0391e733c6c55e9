#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/held_item.h"

namespace bw {

/// Wins when it is pressed while its partner is held.
class N82_Button : public HeldItem {
public:
    Ref<N82_Button> other;
    Ref<Dae> levelS;

    static void Describe(Schema<N82_Button>& s) {
        s.Inherit<HeldItem>();
        s.Optional("other", &N82_Button::other);
        s.Required("levelS", &N82_Button::levelS);
    }

private:
    void OnHold() override {
        if (other && other->IsHeld()) levelS->Win();
    }
};
BW_COMPONENT(N82_Button);

}  // namespace bw
