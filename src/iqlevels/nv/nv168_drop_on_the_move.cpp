#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/motion/path_movers.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/ease_to.h"

namespace bw {

/// One tap drops something that is running along a path. Unless its landing wins, the level is lost and
/// starts afresh.
class NV168_Check : public HostedTapItem<N12> {
public:
    Ref<MoveTrackingPointsEdited> itemNeedToCheckPosition;
    float height = -1;  ///< How far it drops; down is negative.
    bool canTouch = true;

    NV168_Check() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV168_Check>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("itemNeedToCheckPosition", &NV168_Check::itemNeedToCheckPosition);
        s.Optional("height", &NV168_Check::height);
    }

private:
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.2f;

    bool AcceptsPress() const override { return CanPlay() && canTouch; }

    void OnTap() override {
        canTouch = false;
        itemNeedToCheckPosition->canMove = false;
        StartSequence(Drop(itemNeedToCheckPosition->Owner()));
    }

    Sequence Drop(Ref<Object> item) {
        co_await EaseTo(item, item->Position() + Vec2{0, height}, kDropSeconds);
        co_await Seconds(kPauseSeconds);
        if (!CanPlay()) co_return;
        levelS->Lose();
        co_await Seconds(kPauseSeconds);
        RetryUnlessDone();
    }
};
BW_COMPONENT(NV168_Check);

}  // namespace bw
