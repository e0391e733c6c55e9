#include "engine/physics/rigidbody.h"
#include "iqlevels/n/rubbed_item.h"

namespace bw {

/// What is stuck in the box: its child, with a body that has no gravity until it comes free.
class N55_Item : public DragItem {
public:
    Ref<Dae> levelS;
    Ref<Object> desP;  ///< Where it slips back to when it is dropped near enough.
    float minDistanceToDes = 1;
    Vec2 force{5, 10};
    bool isMoving = false;  ///< It has been pulled hard enough to give.
    bool isOutFromBox = false;

    static void Describe(Schema<N55_Item>& s) {
        s.Required("levelS", &N55_Item::levelS);
        s.Required("desP", &N55_Item::desP);
        s.Optional("minDistanceToDes", &N55_Item::minDistanceToDes).Min(0);
        s.Optional("force", &N55_Item::force);
        s.Method("Free", &N55_Item::Free);
    }

    void Free() {
        isOutFromBox = true;
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        body->SetGravityScale(kGravityScale);
        body->AddForce(force);
        levelS->Win();
    }

private:
    static constexpr float kDeadZone = 0.4f;
    static constexpr float kGravityScale = 1.5f;

    void Follow(Vec2 position) override {
        isMoving = isMoving || Distance(position, Position()) >= kDeadZone;
        if (isMoving) SetPosition(position);
    }

    void OnDrop() override {
        if (DistanceTo(*desP) > minDistanceToDes) return;
        Owner().SetParent(desP);
        Owner().SetLocalPosition({});
    }
};
BW_COMPONENT(N55_Item);

/// Drag it about until what is inside falls out.
class N55_Box : public RubbedItem {
public:
    Ref<N55_Item> item;

    static void Describe(Schema<N55_Box>& s) {
        s.Inherit<RubbedItem>();
        s.Required("item", &N55_Box::item);
    }

private:
    static constexpr float kLoose = 0.35f;

    void Follow(Vec2 position) override {
        SetPosition(position);
        if (Owner().ChildCount() == 0) return;
        Rub();
        if (time < kLoose) item->Free();
    }
};
BW_COMPONENT(N55_Box);

}  // namespace bw
