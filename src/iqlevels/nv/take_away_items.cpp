// Items that are to be taken away: from their place, from a danger, or off the screen.

#include "engine/physics/collider.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/teaser.h"

namespace bw {

/// Push it off the side of the screen or, with `checkDes`, put it on its target.
class NV58_Item : public DragItem {
public:
    Ref<N12> levelS;
    bool checkDes = false;
    bool moveToDes = false;
    Ref<Object> DesP;

    static void Describe(Schema<NV58_Item>& s) {
        s.Required("levelS", &NV58_Item::levelS);
        s.Optional("DP", &NV58_Item::home);
        s.Optional("checkDes", &NV58_Item::checkDes);
        s.Optional("moveToDes", &NV58_Item::moveToDes);
        s.Optional("DesP", &NV58_Item::DesP);
    }

    void OnLoad() override {
        if (checkDes && !DesP) throw Fault("checkDes needs DesP");
    }

private:
    void OnDrop() override {
        constexpr float kReach = 0.5f;
        constexpr float kGlideSeconds = 0.3f;
        if (IsAtSideEdge()) {
            Owner().SetActive(false);
            levelS->Win();
        } else if (!checkDes) {
            GoHome();
        } else if (DistanceTo(*DesP) <= kReach) {
            if (moveToDes) GlideTo(*DesP, kGlideSeconds);
            levelS->Win();
        }
    }
};
BW_COMPONENT(NV58_Item);

/// Drop it so that it sticks out of the screen.
class NV22_Item : public DragItem {
public:
    Ref<Dae> levelS;

    static void Describe(Schema<NV22_Item>& s) { s.Required("levelS", &NV22_Item::levelS); }

private:
    void OnDrop() override {
        constexpr float kSolidShare = 0.9f;  ///< Of its box; the rest is the picture's margin.
        const Rect own = Rect::Around(Position(), TouchRect(Owner(), RectForm::Centred).Size() * kSolidShare);
        const Rect view = Rect::Around({}, CameraScript::GetCamSize() * 2.f);
        if (!view.Contains(own.min) || !view.Contains(own.max)) levelS->Win();
    }
};
BW_COMPONENT(NV22_Item);

/// Put the lure down far from `des` and outside the forbidden area, and the bull charges at it.
class NV97_MoveItem : public DragItem {
public:
    Ref<N12> levelS;
    Ref<Object> des, Bull;
    Ref<BoxCollider> wrongArea;
    float distanceThreshold = 1;
    bool moveEverywhere = false;  ///< A wrong drop stays where it is.

    static void Describe(Schema<NV97_MoveItem>& s) {
        s.Required("levelS", &NV97_MoveItem::levelS);
        s.Required("des", &NV97_MoveItem::des);
        s.Required("Bull", &NV97_MoveItem::Bull);
        s.Required("wrongArea", &NV97_MoveItem::wrongArea);
        s.Optional("distanceThreshold", &NV97_MoveItem::distanceThreshold).Min(0);
        s.Optional("defaultP", &NV97_MoveItem::home);
        s.Optional("moveEverywhere", &NV97_MoveItem::moveEverywhere);
    }

private:
    void OnDrop() override {
        if (DistanceTo(*des) > distanceThreshold && !TouchRect(*wrongArea).Contains(Position())) {
            StartSequence(Charge());
        } else if (!moveEverywhere) {
            GoHome();
        }
    }

    Sequence Charge() {
        constexpr float kSeconds = 0.3f;
        StartSequence(Move::MoveObjectOverSecond(Bull, Position(), kSeconds));
        co_await Seconds(kSeconds);
        levelS->Win();
    }
};
BW_COMPONENT(NV97_MoveItem);

/// Pull it far enough and it comes off for good.
class NV26_ItemV2 : public DragItem {
public:
    float distanceThreshold = 1;
    Ref<Object> desP;  ///< Where it then falls; empty to stay where it was dropped.

    static void Describe(Schema<NV26_ItemV2>& s) {
        s.Optional("defaultP", &NV26_ItemV2::home);
        s.Optional("distanceThreshold", &NV26_ItemV2::distanceThreshold).Min(0);
        s.Optional("desP", &NV26_ItemV2::desP);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && canMove_; }
    void OnDrop() override {
        constexpr float kFallSeconds = 0.5f;
        if (Distance(Position(), HomePosition()) <= distanceThreshold) return GoHome();
        canMove_ = false;
        if (desP) GlideTo(*desP, kFallSeconds);
    }

    bool canMove_ = true;
};
BW_COMPONENT(NV26_ItemV2);

}  // namespace bw
