#include "iqkit/host/choice_items.h"

#include <algorithm>

#include "iqkit/teaser.h"

namespace bw {

BW_COMPONENT(N12_item);
BW_COMPONENT(N12_Item_TouchCondition);

void N12_item::Describe(Schema<N12_item>& s) {
    s.Inherit<TapItem>();
    s.Optional("levelS", &N12_item::levelS);
    s.Optional("right", &N12_item::right);
}

void N12_item::Report() {
    if (!right) Log("Come false");
    Judge();
}

void N12_item::Judge() {
    if (!levelS) return LogWarning("N12_Key: level script null");
    levelS->Judge(right);
}

void N12_Item_TouchCondition::Describe(Schema<N12_Item_TouchCondition>& s) {
    s.Inherit<N12_item>();
    s.Optional("canChoose", &N12_Item_TouchCondition::canChoose);
    s.Optional("listOther", &N12_Item_TouchCondition::listOther);
    s.Method("CanChoseThis", &N12_Item_TouchCondition::CanChoseThis);
}

bool N12_Item_TouchCondition::AcceptsPress() const {
    return CanPlay() && canChoose;
}

void N12_Item_TouchCondition::OnTap() {
    if (levelS && std::ranges::all_of(listOther, [](const auto& other) { return other->canChoose; })) {
        levelS->Judge(right);
    } else {
        LogWarning("N12_Key: level script null");
    }
}

/// Can be chosen only while it lies inside an area.
class N12_canTapInsideBoxcollider : public N12_item {
public:
    Ref<NV_ItemWithBoxCollider> boxColliderItem;

    static void Describe(Schema<N12_canTapInsideBoxcollider>& s) {
        s.Inherit<N12_item>();
        s.Required("boxColliderItem", &N12_canTapInsideBoxcollider::boxColliderItem);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && boxColliderItem->IsIn(Position()); }
    void OnTap() override { Judge(); }
};
BW_COMPONENT(N12_canTapInsideBoxcollider);

/// Only a short press chooses it, so the same object can also be dragged.
class N12_Item_HoldTime : public N12_item {
public:
    bool isCheckInsideBoxcollider = false;
    Ref<NV_ItemWithBoxCollider> boxColliderItem;
    float timeThreshold = 0.3f;

    static void Describe(Schema<N12_Item_HoldTime>& s) {
        s.Inherit<N12_item>();
        s.Optional("isCheckInsideBoxcollider", &N12_Item_HoldTime::isCheckInsideBoxcollider);
        s.Optional("boxColliderItem", &N12_Item_HoldTime::boxColliderItem);
        s.Optional("timeThreshold", &N12_Item_HoldTime::timeThreshold).Min(0);
    }

    void OnLoad() override {
        if (isCheckInsideBoxcollider && !boxColliderItem)
            throw Fault("boxColliderItem is needed for the check");
    }

    void Update() override {
        if (CanPlay() && isHolding_) timeHold_ += Time::Delta();
    }

    /// A release while the level is not in play is ignored: the hold goes on, without growing, until the
    /// next.
    void OnPointerRelease(const Pointer&) override {
        if (!CanPlay() || !std::exchange(isHolding_, false)) return;
        if (timeHold_ < timeThreshold) Report();
        timeHold_ = 0;
    }

private:
    bool AcceptsPress() const override {
        return CanPlay() && (!isCheckInsideBoxcollider || boxColliderItem->IsIn(Position()));
    }
    void OnTap() override {
        timeHold_ = 0;
        isHolding_ = true;
    }

    float timeHold_ = 0;
    bool isHolding_ = false;
};
BW_COMPONENT(N12_Item_HoldTime);

}  // namespace bw
