#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/n32_turn_over.h"
#include "iqlevels/n/twist.h"

namespace bw {

/// Turns as one finger, put down anywhere, circles it, and wins when it is let go upside down.
class NV32_ItemRotate2 : public Component {
public:
    Ref<N32> levelS;

    static void Describe(Schema<NV32_ItemRotate2>& s) { s.Required("levelS", &NV32_ItemRotate2::levelS); }

    void Update() override { TouchRotation(); }

    void TouchRotation() {
        const FingerHold::State state = finger_.Update(kAnywhere, !levelS->HasWon());
        const Vec2 line = Position() - finger_.Point();
        if (state == FingerHold::State::Began) {
            twist_.Begin(line);
        } else if (state != FingerHold::State::None) {
            if (twist_.Step(line, Owner())) Log("{}", Owner().QuaternionZ());
        } else if (CanPlay() && std::abs(Owner().QuaternionZ()) >= kUpsideDown) {
            levelS->Win();
        }
    }

private:
    static constexpr Rect kAnywhere{{-1000, -1000}, {1000, 1000}};
    static constexpr float kUpsideDown = 0.98f;  // Within 23 degrees.

    FingerHold finger_;
    Twist twist_;
};
BW_COMPONENT(NV32_ItemRotate2);

}  // namespace bw
