// The player finds pairs of points in a scene, and every stray tap is a miss.

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "frame/flow/game_controller.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

/// One end of a pair.
class OddPoint : public Component {
public:
    Ref<OddPoint> other;
    bool isSelected = false;
    Event<> onFound;  ///< The level's own flourish, at both ends.

    static void Describe(Schema<OddPoint>& s) {
        s.Required("other", &OddPoint::other);
        s.Optional("onFound", &OddPoint::onFound);
    }

    void OnSelect() {
        isSelected = other->isSelected = true;
        onFound();
        other->onFound();
    }
};
BW_COMPONENT(OddPoint);

/// Judges every press on the level against the points below its parent.
class OddOneHandler : public MiniPuzzle {
public:
    void Start() override { totalPoint_ = Owner().Parent()->GetComponentsInChildren<OddPoint>().Count() / 2; }

    /// A press on the interface, or under a popup, is meant for them and is no miss: the hint button would
    /// otherwise lose the level that it was asked for.
    void Update() override {
        constexpr Vec2 kFingertip{0.3f, 0.3f};
        if (!Input::PointerPressed() || Input::IsOverInterface() || !IsPanelGateOpen()) return;
        if (GameController::Instance->IsDecided()) return;
        const RaycastHit hit = Physics::BoxCast(Input::PointerWorld(), kFingertip, 0, {});
        const Ref<OddPoint> point = hit ? hit.collider->GetComponent<OddPoint>() : nullptr;
        if (!point || point->isSelected) return Miss();
        point->OnSelect();
        if (++current_ >= totalPoint_) Solve();
    }

private:
    int totalPoint_ = 0;
    int current_ = 0;
};
BW_COMPONENT(OddOneHandler);

}  // namespace bw
