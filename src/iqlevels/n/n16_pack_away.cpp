#include "iqkit/motion/scale_or_change_sprite.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/drop_counter.h"

namespace bw {

/// Put enough things into a container.
class N16 : public DropCounter {
public:
    N16() : DropCounter({.startWait = 0.3f, .winWait = 0.1f, .loseWait = 0.1f}) {}

    static void Describe(Schema<N16>& s) {
        s.Inherit<DropCounter>();
        s.Optional("winAnim", &N16::animationWin);
    }
};
BW_COMPONENT(N16);

/// Vanishes into the container, shrinking if it also has a ScaleOrChangeSprite.
class N16_Item : public DragItem {
public:
    Ref<N16> levelS;
    Ref<Object> desP;  ///< The container's mouth.

    static void Describe(Schema<N16_Item>& s) {
        s.Optional("levelS", &N16_Item::levelS);
        s.Required("desP", &N16_Item::desP);
    }

private:
    static constexpr float kReachAbove = 1.4f;
    static constexpr float kReachBelow = 2;
    static constexpr float kGlideSeconds = 0.2f;

    bool AcceptsPress() const override { return CanPlay() && !isPacked_; }

    void OnDrop() override {
        const bool isAbove = Position().y > desP->Position().y;
        if (!levelS || DistanceTo(*desP) > (isAbove ? kReachAbove : kReachBelow)) return;
        isPacked_ = true;
        levelS->Get();
        GlideTo(*desP, kGlideSeconds, false);
        if (const Ref<ScaleOrChangeSprite> shrink = GetComponent<ScaleOrChangeSprite>()) shrink->Scale();
    }

    bool isPacked_ = false;  ///< A quick tap on its way in must not count it again.
};
BW_COMPONENT(N16_Item);

}  // namespace bw
