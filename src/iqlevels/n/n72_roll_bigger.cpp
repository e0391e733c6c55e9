#include <utility>

#include "engine/physics/collider.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/drop_counter.h"

namespace bw {

/// Roll things about until they are big enough, then put them in place.
class N72 : public DropCounter {};
BW_COMPONENT(N72);

class N72_Item : public DragItem {
public:
    Ref<N72> levelS;
    Ref<Object> desP;
    Ref<BoxCollider> boxCol;  ///< Where it grows; default: its own box, where it starts.
    float maxScale = 1.6f;
    bool isMaxScale = false;

    static void Describe(Schema<N72_Item>& s) {
        s.Optional("levelS", &N72_Item::levelS);
        s.Required("desP", &N72_Item::desP);
        s.Optional("defaultP", &N72_Item::home);
        s.Optional("boxCol", &N72_Item::boxCol);
        s.Optional("maxScale", &N72_Item::maxScale).Min(0);
    }

    void Start() override {
        growthArea_ = TouchRect(boxCol ? *boxCol : *GetComponent<BoxCollider>(), RectForm::Unscaled);
    }

private:
    static constexpr float kGrowthPerSecond = 0.7f;
    static constexpr float kReach = 0.5f;
    static constexpr float kGlideSeconds = 0.35f;

    /// Each axis grows by the same amount, so that a snowball keeps its shape until it is full size.
    void Follow(Vec2 position) override {
        SetPosition(position);
        if (!growthArea_.Contains(position)) return;
        const Vec2 scale = Owner().LocalScale();
        isMaxScale = scale.x >= maxScale;
        const float growth = kGrowthPerSecond * Time::Delta();
        Owner().SetLocalScale(isMaxScale ? Vec2{maxScale, maxScale} : scale + Vec2{growth, growth});
    }

    /// A placed one may be picked up again, but it is one thing in place however often it is put there.
    void OnDrop() override {
        if (!levelS || !isMaxScale || DistanceTo(*desP) > kReach) return GoHome();
        if (!std::exchange(isCounted_, true)) levelS->Get();
        GlideTo(*desP, kGlideSeconds);
    }

    Rect growthArea_;
    bool isCounted_ = false;
};
BW_COMPONENT(N72_Item);

}  // namespace bw
