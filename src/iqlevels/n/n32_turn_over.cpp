#include "iqlevels/n/n32_turn_over.h"

#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/twist.h"

namespace bw {

BW_COMPONENT(N32);

/// Turns with a two-finger twist anywhere, and wins when it is let go upside down.
class N32_Item : public Component {
public:
    Ref<N32> levelS;

    static void Describe(Schema<N32_Item>& s) { s.Required("levelS", &N32_Item::levelS); }

    void Update() override {
        constexpr float kUpsideDown = 0.98f;  // Within 23 degrees.
        if (!fingers_.Update()) {
            if (std::abs(Owner().QuaternionZ()) >= kUpsideDown && CanPlay()) levelS->Win();
        } else if (rotating_ && !fingers_.JustBegan()) {
            if (twist_.Step(fingers_, Owner())) Log("{}", Owner().QuaternionZ());
        } else {
            rotating_ = twist_.Begin(fingers_);
        }
    }

private:
    TwoFingers fingers_;
    Twist twist_;
    bool rotating_ = false;
};
BW_COMPONENT(N32_Item);

}  // namespace bw
