#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/order/order_record.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// The player spreads something open with two fingers, and then taps everything inside.
class N59 : public LevelHost {
public:
    bool canCheckItems = false;

    static void Describe(Schema<N59>& s) {
        s.Inherit<LevelHost>();
        s.Method("PreWin", &N59::PreWin);
    }

    void PreWin() {
        if (anim) anim->Play("win");
        StartSequence(Wait());
    }

private:
    Sequence Wait() {
        constexpr float kOpeningSeconds = 0.2f;
        co_await Seconds(kOpeningSeconds);
        canCheckItems = true;
    }
};
BW_COMPONENT(N59);

/// The thing to spread open.
class N59_Item : public Component {
public:
    Ref<N59> levelS;
    Ref<BoxCollider> boxCol;

    static void Describe(Schema<N59_Item>& s) {
        s.Required("levelS", &N59_Item::levelS);
        s.Required("boxCol", &N59_Item::boxCol);
    }

    void Start() override { area_ = TouchRect(*boxCol, RectForm::Unscaled); }

    void Update() override {
        constexpr float kSpread = 1.3f;
        if (!fingers_.Update() || !CanPlay()) return;
        RippleUnderFingers();
        if (!area_.Contains(fingers_.First().world) || !area_.Contains(fingers_.Second().world)) return;
        if (fingers_.Moved() && fingers_.Gap() > fingers_.StartGap() * kSpread) levelS->PreWin();
    }

private:
    Rect area_;
    TwoFingers fingers_;
};
BW_COMPONENT(N59_Item);

/// One of the things inside, which counts once; or a decoy.
class N59_ItemClick : public HostedTapItem<Dae> {
public:
    Ref<NV19> levelCheck;
    Ref<N59> levelC;
    int order = 0;  ///< A number that no other item has.
    bool willLoseWhenClick = false;

    N59_ItemClick() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<N59_ItemClick>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("levelCheck", &N59_ItemClick::levelCheck);
        s.Required("levelC", &N59_ItemClick::levelC);
        s.Optional("order", &N59_ItemClick::order);
        s.Optional("willLoseWhenClick", &N59_ItemClick::willLoseWhenClick);
    }

private:
    void OnTap() override {
        if (willLoseWhenClick) return levelS->Lose();
        if (!levelC->canCheckItems || levelCheck->listInt.Contains(order)) return;
        levelCheck->Get(order, Position());
        if (levelCheck->Check()) levelS->Win();
    }
};
BW_COMPONENT(N59_ItemClick);

}  // namespace bw
