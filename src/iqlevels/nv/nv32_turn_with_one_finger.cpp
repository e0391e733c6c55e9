#include "engine/input/input.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/n32_turn_over.h"
#include "iqlevels/n/twist.h"

namespace bw {

/// Turns as the first finger on the screen, put down anywhere, circles it, and wins when no finger is down
/// and it lies upside down. It turns whether or not the level is in play.
class NV32_ItemRotate2 : public Component {
public:
    Ref<N32> levelS;
    bool rotating = false;

    static void Describe(Schema<NV32_ItemRotate2>& s) { s.Required("levelS", &NV32_ItemRotate2::levelS); }

    void Update() override { TouchRotation(); }

    void TouchRotation() {
        if (Input::Touches().empty()) {
            rotating = false;
            if (CanPlay() && std::abs(Owner().QuaternionZ()) >= kUpsideDown) levelS->Win();
            return;
        }
        const Vec2 line = Position() - Input::Touches()[0].world;
        if (!std::exchange(rotating, true)) {
            twist_.Begin(line);
            return;
        }
        if (twist_.Step(line, Owner())) Log("{}", Owner().QuaternionZ());
    }

private:
    static constexpr float kUpsideDown = 0.98f;  // Within 23 degrees.

    Twist twist_;
};
BW_COMPONENT(NV32_ItemRotate2);

}  // namespace bw
