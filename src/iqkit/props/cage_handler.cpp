/*
 * A trigger contact starts a sequence that pulls the other object in frame by frame, and the
 * puzzle is solved only once it has arrived.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/props/prop_puzzle.h"

namespace bw {

/// Draws in a sibling that touches it and is small enough, which wins.
class CageHandler : public PropPuzzle {
public:
    float maxSize = 0.2f;  ///< Local scale.

    static void Describe(Schema<CageHandler>& s) {
        s.Inherit<PropPuzzle>();
        s.Optional("maxSize", &CageHandler::maxSize).Min(0);
    }
    void OnTriggerEnter(Collider& other) override {
        // Only the x scale is compared, and a scale equal to the limit still passes.
        if (other.Owner().LocalScale().x <= maxSize) StartSequence(TakeIn(other.Owner()));
    }

private:
    Sequence TakeIn(Ref<Object> captive) {
        constexpr int kBehindBars = -1;
        constexpr float kStepPerFrame = 0.05f;
        constexpr float kArrived = 0.02f;
        if (const auto picture = captive->GetComponentInChildren<SpriteRenderer>())
            picture->sortingOrder = kBehindBars;
        // Both positions are local, so they compare only under a common parent. The step is per
        // frame, not per second: a distance of 1 takes about 20 frames.
        while (Distance(captive->LocalPosition(), Owner().LocalPosition()) > kArrived) {
            captive->SetLocalPosition(
                MoveTowards(captive->LocalPosition(), Owner().LocalPosition(), kStepPerFrame));
            co_await NextFrame();
        }
        Solve();
    }
};
BW_COMPONENT(CageHandler);

}  // namespace bw
