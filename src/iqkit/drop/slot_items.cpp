#include "iqkit/drop/slot_items.h"

#include "engine/physics/collider.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

using ChildItem = NV_ItemChildMovingWithBoxColliderInRightArea;
using DadItem = NV_DadMoveToChildWithBoxCollider;

constexpr float kGlideSeconds = 0.3f;
constexpr float kReportSeconds = 0.35f;  ///< Just after the glide, so that the event sees the new family.

}  // namespace

BW_COMPONENT(NV_ItemChildMovingWithBoxColliderInRightArea);
BW_COMPONENT(NV_DadMoveToChildWithBoxCollider);

void SlotItem::Describe(Schema<SlotItem>& s) {
    s.Inherit<DropItem>();
    s.Required("listDesP", &SlotItem::listDesP);
    s.Optional("dontMoveToDes", &SlotItem::dontMoveToDes);
    s.Optional("isCallEvent", &SlotItem::isCallEvent);
}

bool SlotItem::LiesIn(const BoxCollider& slot) {
    if (!slot.Owner().IsShown() || !HasRoom(slot.Owner())) return false;
    tested_ = TouchRect(slot, RectForm::Centred);
    return IsIn(Position());
}

Sequence SlotItem::ReportAfter(float seconds, bool logsFlag) {
    if (seconds > 0) co_await Seconds(seconds);
    if (logsFlag) Log("{}", isCallEvent);
    if (!isCallEvent) co_return;
    Log("Heree");
    myEvent();
}

void ChildItem::Describe(Schema<ChildItem>& s) {
    s.Inherit<SlotItem>();
    s.Optional("stayDefault", &ChildItem::stayDefault);
    s.Optional("isLockDadMove", &ChildItem::isLockDadMove);
}

void ChildItem::TrySlots() {
    for (const Ref<BoxCollider>& slot : listDesP) {
        if (!LiesIn(*slot)) continue;
        LockMove();
        if (const Ref<DadItem> dad = slot->GetComponent<DadItem>(); dad && isLockDadMove) {
            dad->LockMove();
            dad->CallLater("OpenMove", kGlideSeconds);
        }
        if (!dontMoveToDes) SettleIn(slot->Owner(), kGlideSeconds);
        if (const Ref<BoxCollider> own = GetComponent<BoxCollider>()) own->SetEnabled(false);
        return OnPlaced();
    }
    if (stayDefault) GoHome();
}

void ChildItem::OnPlaced() {
    Report(dontMoveToDes ? 0 : kReportSeconds);
}

void DadItem::Describe(Schema<DadItem>& s) {
    s.Inherit<SlotItem>();
    s.Method("OpenMove", &DadItem::OpenMove);
    s.Method("LockThisItem", &DadItem::LockThisItem);
}

void DadItem::LockThisItem() {
    if (CanPlay()) LockMove();
}

bool DadItem::JudgesDrop() const {
    return CanPlay();
}

void DadItem::OnDrop() {
    for (const Ref<BoxCollider>& slot : listDesP) {
        const Ref<ChildItem> child = slot->GetComponent<ChildItem>();
        // One that it carries already is always under it, and would pull it back from every drop nearby.
        if ((child && !child->canMove) || slot->Owner().IsWithin(Owner()) || !LiesIn(*slot)) continue;
        if (child) child->LockMove();
        if (dontMoveToDes) continue;
        StartSequence(Move::MoveObjectOverSecondAndGetChild(Owner(), slot->Position(), kGlideSeconds, true,
                                                            slot->Owner()));
    }
    Report(kReportSeconds, true);
}

/// A slot item for slots that hold several things, or take them only in a certain order.
class NL_ItemMoveToDes3 : public ChildItem {
public:
    bool checkChildCount = false;  ///< A slot takes it only while it has `childRequire` children.
    int childRequire = 0;
    bool callEventImmediately = false;  ///< It reports before the glide.
    bool callEvent2Time = false;        ///< And again after it.

    static void Describe(Schema<NL_ItemMoveToDes3>& s) {
        s.Inherit<ChildItem>();
        s.Optional("checkChildCount", &NL_ItemMoveToDes3::checkChildCount);
        s.Optional("childRequire", &NL_ItemMoveToDes3::childRequire).Min(0);
        s.Optional("callEventImmediately", &NL_ItemMoveToDes3::callEventImmediately);
        s.Optional("callEvent2Time", &NL_ItemMoveToDes3::callEvent2Time);
        s.Method("CallEvent", &NL_ItemMoveToDes3::CallEvent);
    }
    void CallEvent() { Report(0); }

private:
    bool AcceptsPress() const override { return ChildItem::AcceptsPress() && !IsMessageShown(); }
    bool JudgesDrop() const override { return AcceptsPress(); }
    bool HasRoom(const Object& slot) const override {
        return !checkChildCount || slot.ChildCount() == childRequire;
    }
    void OnPlaced() override {
        if (callEventImmediately) CallEvent();
        if (!callEventImmediately || callEvent2Time) ChildItem::OnPlaced();
    }
};
BW_COMPONENT(NL_ItemMoveToDes3);

/// Jumps into a slot as soon as it is dragged over one, without being let go.
class CheckPositionOnUpdate : public ChildItem {
    bool AcceptsPress() const override { return ChildItem::AcceptsPress() && !IsMessageShown(); }
    void Follow(Vec2 position) override {
        SetPosition(position);
        TrySlots();
    }
    void OnDrop() override {}
};
BW_COMPONENT(CheckPositionOnUpdate);

}  // namespace bw
