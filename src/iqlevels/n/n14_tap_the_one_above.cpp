#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// Tap the one that is above its marker, which may first have to be moved. A mistake starts the level afresh.
class N14 : public LevelHost {
public:
    N14() : LevelHost({.winWait = 0.1f, .loseEndsGame = false, .loseWait = 0.1f, .retries = true}) {}
};
BW_COMPONENT(N14);

/// Something to drag anywhere.
class N14_item : public DragItem {};
BW_COMPONENT(N14_item);

class N14_key : public HostedTapItem<N14, HostNeed::Optional> {
public:
    Ref<Object> Text;  ///< The marker.
    bool right = false;

    static void Describe(Schema<N14_key>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("Text", &N14_key::Text);
        s.Optional("right", &N14_key::right);
    }

    void OnPointerPress(const Pointer& pointer) override {
        // Without its host a key shows not even the ripple.
        if (AcceptsPress() && !levelS) return LogError("N14_key: LevelS null");
        pressPoint_ = pointer.world;
        TapItem::OnPointerPress(pointer);
    }

private:
    void OnTap() override {
        if (right && Text->Position().y < Position().y) return levelS->Win();
        levelS->Lose();
        WrongEffect::On(pressPoint_);
    }

    Vec2 pressPoint_;
};
BW_COMPONENT(N14_key);

}  // namespace bw
