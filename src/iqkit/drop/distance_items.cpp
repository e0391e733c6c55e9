// Items whose drop is judged by its distance from a target, or from home.

#include <algorithm>

#include "iqkit/drop/drop_item.h"
#include "iqkit/host/game_manager.h"

namespace bw {
namespace {

constexpr float kGlideSeconds = 0.5f;

/// What the forms with one target and with many have in common.
class DistanceItem : public DropItem {
public:
    DistanceItem() { homeIsParent_ = true; }

    bool isDistanceToDes = false;  ///< It must come near a target; otherwise far enough from home will do.
    float distanceThreshold = 1;
    bool checkChild = false;  ///< A target takes it only while it has `childRequire` children.
    int childRequire = 0;
    bool isCallEventWhenCrossDes = false;
    bool stayDefault = false;

    static void Describe(Schema<DistanceItem>& s) {
        s.Inherit<DropItem>();
        s.Optional("isDistanceToDes", &DistanceItem::isDistanceToDes);
        s.Optional("distanceThreshold", &DistanceItem::distanceThreshold).Min(0);
        s.Optional("checkChild", &DistanceItem::checkChild);
        s.Optional("childRequire", &DistanceItem::childRequire).Min(0);
        s.Optional("isCallEventWhenCrossDes", &DistanceItem::isCallEventWhenCrossDes);
        s.Optional("stayDefault", &DistanceItem::stayDefault);
        s.Optional("defaultP", &DistanceItem::home);
    }

protected:
    bool AcceptsPress() const override { return DropItem::AcceptsPress() && !IsMessageShown(); }
    /// Once taken, it follows while the level is in play, whatever else happens.
    bool Follows() const override { return CanPlay(); }
    bool JudgesDrop() const override { return AcceptsPress(); }

    bool HasLeftHome() const { return Distance(Position(), HomePosition()) > distanceThreshold; }
    bool TakesIt(const Object& target) const { return !checkChild || target.ChildCount() == childRequire; }
    void Miss() {
        if (stayDefault) GoHome();
    }
    void Report(float seconds) {
        if (!isCallEventWhenCrossDes) return;
        Log("Hmm, call event.{}", Owner().name);
        RaiseIn(seconds);
    }
};

}  // namespace

/// Glides to its one target when it is dropped near it, or else when it is pulled from its place.
class NL_ItemMoveToDes : public DistanceItem {
public:
    Ref<Object> desP;
    bool callImediately = false;  ///< A drop near the target reports before the glide.
    bool call2Time = false;       ///< And again after it.

    static void Describe(Schema<NL_ItemMoveToDes>& s) {
        s.Inherit<DistanceItem>();
        s.Optional("desP", &NL_ItemMoveToDes::desP);
        s.Optional("callImediately", &NL_ItemMoveToDes::callImediately);
        s.Optional("call2Time", &NL_ItemMoveToDes::call2Time);
        s.Method("CallEventNow", &NL_ItemMoveToDes::CallEventNow);
    }
    void OnLoad() override {
        if (isDistanceToDes && !desP) throw Fault("isDistanceToDes needs desP");
    }
    void CallEventNow() { myEvent(); }

private:
    void OnDrop() override {
        if (isDistanceToDes ? !IsNear(*desP, distanceThreshold) : !HasLeftHome()) return Miss();
        if (!desP) return Report(0);
        if (!TakesIt(*desP)) return;

        GlideTo(*desP, kGlideSeconds);
        LockMove();
        const bool atOnce = isDistanceToDes && callImediately;
        if (atOnce && isCallEventWhenCrossDes) CallEventNow();
        if (!atOnce || call2Time) Report(kGlideSeconds);
    }
};
BW_COMPONENT(NL_ItemMoveToDes);

/// Joins the nearest of its targets that will take it, or else the first when it is pulled from its place.
class NL_ItemMoveToDes2 : public DistanceItem {
public:
    List<Ref<Object>> desP;

    static void Describe(Schema<NL_ItemMoveToDes2>& s) {
        s.Inherit<DistanceItem>();
        s.Optional("desP", &NL_ItemMoveToDes2::desP);
    }

private:
    void OnDrop() override {
        List<Ref<Object>> willing = desP;
        std::erase_if(willing, [this](const Ref<Object>& target) { return !TakesIt(*target); });

        int chosen = 0;
        if (isDistanceToDes) {
            chosen = Nearest(willing, distanceThreshold);
            if (chosen < 0) return Miss();
        } else {
            if (!HasLeftHome()) return Miss();
            if (desP.empty()) return Report(0);
            if (willing.empty()) return;
        }
        SettleIn(*willing[chosen], kGlideSeconds);
        Report(kGlideSeconds);
    }
};
BW_COMPONENT(NL_ItemMoveToDes2);

/// Joins the nearest empty target if it is dropped right on it, and otherwise lies where it falls.
class NV_ItemChildMoving : public DropItem {
public:
    List<Ref<Object>> listDesP;
    bool dontMoveToDes = false;  ///< It locks where it was dropped.
    bool isCallEvent = false;

    static void Describe(Schema<NV_ItemChildMoving>& s) {
        s.Inherit<DropItem>();
        s.Required("listDesP", &NV_ItemChildMoving::listDesP);
        s.Optional("dontMoveToDes", &NV_ItemChildMoving::dontMoveToDes);
        s.Optional("isCallEvent", &NV_ItemChildMoving::isCallEvent);
    }

private:
    bool JudgesDrop() const override { return CanPlay(); }
    void OnDrop() override {
        constexpr float kReach = 0.5f;
        constexpr float kSnapSeconds = 0.3f;
        List<Ref<Object>> empty = listDesP;
        std::erase_if(empty, [](const Ref<Object>& target) { return target->ChildCount() > 0; });
        const int nearest = Nearest(empty, std::nextafter(kReach, 1.f));  // The reach itself counts.
        if (nearest < 0) return;

        LockMove();
        if (!dontMoveToDes) {
            Owner().SetZ(empty[nearest]->Z());
            SettleIn(*empty[nearest], kSnapSeconds);
        }
        if (isCallEvent) myEvent();
    }
};
BW_COMPONENT(NV_ItemChildMoving);

}  // namespace bw
