#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "iqkit/host/shared_hosts.h"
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

    /// The first two touches on the screen, both on it. The spread is measured from the moment the second
    /// landed on it; one that landed elsewhere leaves the last measure as it was.
    void Update() override {
        constexpr float kSpread = 0.3f;
        const List<Touch> touches = LevelTouches();
        if (!CanPlay() || touches.Count() != 2) return;
        RippleUnderFingers();
        if (!area_.Contains(touches[0].world) || !area_.Contains(touches[1].world)) return;
        const float gap = Distance(touches[0].screen, touches[1].screen);
        if (touches[1].phase == TouchPhase::Began) firstDistance_ = gap;
        const bool moved = touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved;
        if (moved && gap > firstDistance_ && gap - firstDistance_ >= kSpread * firstDistance_)
            levelS->PreWin();
    }

private:
    Rect area_;
    float firstDistance_ = 0;  ///< Pixels.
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
