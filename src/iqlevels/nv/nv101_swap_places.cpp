#include "iqkit/teaser.h"

namespace bw {

/// Drop it on its partner and the two change places. The level judges the arrangement.
class NV101_ChangeWithOtherPos : public DragItem {
public:
    using Self = NV101_ChangeWithOtherPos;

    Ref<Self> other;
    bool changeParent = false;  ///< They exchange their parents too.
    Event<> onSwapped;          ///< When both have arrived.

    static void Describe(Schema<Self>& s) {
        s.Required("other", &Self::other);
        s.Required("DP", &Self::home);
        s.Optional("changeParent", &Self::changeParent);
        s.Optional("onSwapped", &Self::onSwapped);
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
        isChanging_ = other->isChanging_ = true;
        other->LetGo();
        // Otherwise a later miss would send it back to the place that its partner now has.
        std::swap(home, other->home);
        StartSequence(other->MoveHome(changeParent ? Owner().Parent() : nullptr));
        co_await MoveHome(changeParent ? other->Owner().Parent() : nullptr);
        isChanging_ = other->isChanging_ = false;
        onSwapped();
    }

    Sequence MoveHome(Ref<Object> parent) {
        return parent ? Move::MoveObjectOverSecond(Owner(), HomePosition(), kSwapSeconds, true, parent)
                      : Move::MoveObjectOverSecond(Owner(), HomePosition(), kSwapSeconds);
    }

    bool isChanging_ = false;
};
BW_COMPONENT(NV101_ChangeWithOtherPos);

}  // namespace bw
