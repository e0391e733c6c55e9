#include "iqkit/teaser.h"

namespace bw {

/// Drop it on its partner and the two change places. The level judges the arrangement.
///
/// The home points stay where they were set: after a swap, a miss sends each back to its own home, which
/// its partner now holds, and a second swap moves neither.
class NV101_ChangeWithOtherPos : public DragItem {
public:
    using Self = NV101_ChangeWithOtherPos;

    Ref<Self> other;
    bool changeParent = false;  ///< They exchange their parents too, as they arrive.

    static void Describe(Schema<Self>& s) {
        s.Required("other", &Self::other);
        s.Required("DP", &Self::home);
        s.Optional("changeParent", &Self::changeParent);
    }

private:
    static constexpr float kReach = 1;
    static constexpr float kSwapSeconds = 0.3f;

    bool AcceptsPress() const override { return CanPlay() && !isChanging_; }
    bool JudgesDrop() const override { return AcceptsPress(); }
    void OnDrop() override {
        if (!IsNear(other->Owner(), kReach)) return GoHome();
        StartSequence(Swap());
    }

    Sequence Swap() {
        isChanging_ = true;
        const Ref<Object> ownParent = Owner().Parent(), otherParent = other->Owner().Parent();
        StartSequence(MoveTo(other->Owner(), HomePosition(), changeParent ? ownParent : nullptr));
        StartSequence(MoveTo(Owner(), other->HomePosition(), changeParent ? otherParent : nullptr));
        co_await Seconds(kSwapSeconds);
        isChanging_ = false;
    }

    static Sequence MoveTo(Ref<Object> object, Vec2 des, Ref<Object> parent) {
        return parent ? Move::MoveObjectOverSecond(object, des, kSwapSeconds, true, parent)
                      : Move::MoveObjectOverSecond(object, des, kSwapSeconds);
    }

    bool isChanging_ = false;
};
BW_COMPONENT(NV101_ChangeWithOtherPos);

}  // namespace bw
