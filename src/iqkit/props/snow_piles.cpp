// Things that merge in pairs when one is dropped on another.

#include "engine/render/sprite_renderer.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/props/prop_puzzle.h"

namespace bw {

/// Shows the next of `snows` at each merge; the last wins.
class SnowPiles : public PropPuzzle {
public:
    List<Ref<Object>> snows;
    List<Ref<Object>> snowTransforms;  ///< The piles; those of `snows` that are among them can merge again.

    static void Describe(Schema<SnowPiles>& s) {
        s.Inherit<PropPuzzle>();
        s.Required("snows", &SnowPiles::snows);
        s.Required("snowTransforms", &SnowPiles::snowTransforms);
    }

    /// The first other pile that this one lies on, if any.
    Ref<Object> Check(const Object& pile) const {
        constexpr float kReach = 0.4f;
        for (const Ref<Object>& other : snowTransforms) {
            if (other.Get() == &pile || !other->IsActive()) continue;
            if (Distance(other->Position(), pile.Position()) < kReach) return other;
        }
        return {};
    }

    void Active(Vec2 pos) {
        if (count_ >= snows.Count()) return;
        snows[count_]->SetPosition(pos);
        snows[count_]->SetActive(true);
        if (++count_ < snows.Count()) return;
        FinishMark::Instance->SetUp();
        Solve();
    }

private:
    int count_ = 0;
};
BW_COMPONENT(SnowPiles);

/// Merges with the pile that it is dropped on, or else goes back.
class SnowPile : public Component {
public:
    Ref<SnowPiles> sp;

    static void Describe(Schema<SnowPile>& s) { s.Required("sp", &SnowPile::sp); }
    void Start() override { defaultPos_ = Position(); }

    void OnPointerPress(const Pointer&) override { SetOrder(kHeldOrder); }
    void OnPointerDrag(const Pointer& pointer) override { Owner().SetLocalPosition(pointer.world); }
    void OnPointerRelease(const Pointer&) override {
        SetOrder(0);
        const Ref<Object> match = sp->Check(Owner());
        if (!match) return SetPosition(defaultPos_);
        match->SetActive(false);
        Owner().SetActive(false);
        sp->Active(Position());
    }

private:
    static constexpr int kHeldOrder = 10;

    void SetOrder(int order) { Owner().GetComponentInChildren<SpriteRenderer>()->sortingOrder = order; }

    Vec2 defaultPos_;
};
BW_COMPONENT(SnowPile);

}  // namespace bw
