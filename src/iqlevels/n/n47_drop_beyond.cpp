#include "iqlevels/n/drop_to_win.h"

namespace bw {

/// Move something over to the other side.
class N47 : public LevelHost {};
BW_COMPONENT(N47);

class N47_Item : public DropToWin<N47> {
public:
    /// Anywhere to the right of the target will do, and a bad drop goes back.
    bool rightDesCanWin = false;

    static void Describe(Schema<N47_Item>& s) {
        s.Inherit<DropToWin>();
        s.Optional("DefaultP", &N47_Item::home);
        s.Optional("rightDesCanWin", &N47_Item::rightDesCanWin);
    }

private:
    static constexpr float kBandHalfHeight = 0.85f;

    void OnDrop() override {
        const Vec2 away = Position() - DesP->Position();
        const bool isBeyond = away.x > 0 && std::abs(away.y) <= kBandHalfHeight;
        if (IsOnTarget() || (rightDesCanWin && isBeyond)) {
            Arrive();
        } else if (rightDesCanWin) {
            GoHome();
        }
    }
};
BW_COMPONENT(N47_Item);

}  // namespace bw
