#include "iqkit/teaser.h"

namespace bw {

/// Sweep up exactly the right number of things in one drag.
class N62 : public LevelHost {
public:
    Ref<Object> movingP;  ///< Holds the stack, and nothing else.
    int ans = 1;

    N62() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N62>& s) {
        s.Inherit<LevelHost>();
        s.Required("movingP", &N62::movingP);
        s.Required("ans", &N62::ans).Min(1);
        s.Method("Check", &N62::Check);
    }

    void Check() { Judge(movingP->ChildCount() == ans); }
};
BW_COMPONENT(N62);

/// The first one pressed carries the stack; the others join it as it passes.
class N62_Item : public DragItem {
public:
    Ref<N62> levelS;

    static void Describe(Schema<N62_Item>& s) { s.Required("levelS", &N62_Item::levelS); }

    /// Those still close to the holder, the stacked ones too, are fanned out again on every frame, so the
    /// first few settle on one spot and the stack leans further only as it grows.
    void Update() override {
        if (!CanPlay() || Stack().ChildCount() == 0) return;
        if (DistanceTo(Stack()) <= kReach) Join();
    }

private:
    static constexpr float kReach = 0.4f;
    static constexpr Vec2 kFanStep{0.1f, -0.1f};

    Object& Stack() const { return *levelS->movingP; }

    void Join() {
        Owner().SetParent(&Stack());
        Owner().SetLocalPosition(kFanStep * static_cast<float>(Stack().ChildCount()));
    }

    bool AcceptsPress() const override { return CanPlay() && Stack().ChildCount() == 0; }
    /// The one pressed first sits right on the holder.
    void OnGrab() override {
        Stack().SetPosition(Position());
        Owner().SetParent(&Stack());
        Owner().SetLocalPosition({});
    }
    void Follow(Vec2 position) override { Stack().SetPosition(position); }
    void OnDrop() override { levelS->Check(); }
};
BW_COMPONENT(N62_Item);

}  // namespace bw
