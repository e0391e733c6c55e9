// Boxes to drag off a circle, or under a cursor.

#include <algorithm>

#include "engine/physics/collider.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

class NV34_Item;

/// A box that can be dragged anywhere.
class NV34_ItemToCheck : public DragItem {
public:
    Ref<NV34_Item> item;  ///< The circle that it covers, if any.

    static void Describe(Schema<NV34_ItemToCheck>& s);
    bool Covers(Vec2 point) const { return TouchRect(Owner()).Contains(point); }

private:
    void OnDrop() override;
};

/// A circle to uncover: wins once no box lies on any of eight points round its rim.
class NV34_Item : public Component {
public:
    Ref<N12> levelS;
    Ref<CircleCollider> circleCol;
    List<Ref<NV34_ItemToCheck>> listCheckCol;
    float radius = 0;  ///< In world units, taken from the collider when it starts.

    static void Describe(Schema<NV34_Item>& s) {
        s.Required("levelS", &NV34_Item::levelS);
        s.Required("circleCol", &NV34_Item::circleCol);
        s.Required("listCheckCol", &NV34_Item::listCheckCol);
        s.Optional("radius", &NV34_Item::radius);
        s.Method("Check", &NV34_Item::Check);
    }

    void Start() override {
        constexpr int kRimPoints = 8;
        Log("{} rad", radius);  // The level's figure, before it is measured.
        const Vec2 scale = Owner().Scale();
        radius = circleCol->Radius() * std::max(scale.x, scale.y);
        const Vec2 top{0, radius};
        for (int i = 0; i < kRimPoints; ++i)
            listCheckPos_.push_back(Position() + circleCol->Offset() + Rotated(top, 360.f * i / kRimPoints));
    }

    void Check() {
        const auto isCovered = [this](Vec2 point) {
            return std::ranges::any_of(listCheckCol, [=](const auto& box) { return box->Covers(point); });
        };
        if (std::ranges::none_of(listCheckPos_, isCovered)) levelS->Win();
    }

private:
    List<Vec2> listCheckPos_;
};

void NV34_ItemToCheck::Describe(Schema<NV34_ItemToCheck>& s) {
    s.Optional("item", &NV34_ItemToCheck::item);
}

void NV34_ItemToCheck::OnDrop() {
    if (item) item->Check();
}

BW_COMPONENT(NV34_ItemToCheck);
BW_COMPONENT(NV34_Item);

/// A tap clicks whichever box lies under the cursor; under both, it clicks the winning one first.
class NV46_Mouse : public HostedTapItem<N12> {
public:
    Ref<Object> cuisor;
    Ref<NV34_ItemToCheck> winP, loseP;

    NV46_Mouse() : HostedTapItem(Ripple::None) {}

    static void Describe(Schema<NV46_Mouse>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("cuisor", &NV46_Mouse::cuisor);
        s.Required("winP", &NV46_Mouse::winP);
        s.Required("loseP", &NV46_Mouse::loseP);
    }

private:
    void OnTap() override {
        if (winP->Covers(cuisor->Position())) levelS->Win();
        if (loseP->Covers(cuisor->Position())) levelS->Lose();
    }
};
BW_COMPONENT(NV46_Mouse);

}  // namespace bw
