#include "iqlevels/n/n32_turn_over.h"

#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"
#include "iqlevels/n/twist.h"

namespace bw {

BW_COMPONENT(N32);

/// Turns with a two-finger twist anywhere, and wins when it is let go upside down.
class N32_Item : public Component {
public:
    Ref<N32> levelS;

    static void Describe(Schema<N32_Item>& s) { s.Required("levelS", &N32_Item::levelS); }

    /// Any two touches on the screen turn it; with any other number it is judged.
    void Update() override {
        constexpr float kUpsideDown = 0.98f;  // Within 23 degrees.
        const List<Touch> touches = LevelTouches();
        if (touches.Count() != 2) {
            rotating_ = false;
            const float z = std::abs(Owner().QuaternionZ());
            if (z >= kUpsideDown && z <= 1 && CanPlay()) levelS->Win();
            return;
        }
        const Vec2 line = TouchLine(touches);
        if (!rotating_) {
            rotating_ = twist_.Begin(line);
        } else if (twist_.Step(line, Owner())) {
            Log("{}", Owner().QuaternionZ());
        }
    }

private:
    Twist twist_;
    bool rotating_ = false;
};
BW_COMPONENT(N32_Item);

}  // namespace bw
