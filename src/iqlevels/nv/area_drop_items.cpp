// Items whose drop is judged by the rectangle of one target.

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/checkers/conditions.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

class AreaDropItem : public DragItem {
public:
    Ref<BoxCollider> rightArea;
    bool moveEverywhere = false;  ///< A wrong drop stays where it is.

    static void Describe(Schema<AreaDropItem>& s) {
        s.Required("rightArea", &AreaDropItem::rightArea);
        s.Optional("defaultP", &AreaDropItem::home);
        s.Optional("moveEverywhere", &AreaDropItem::moveEverywhere);
    }

    /// The target is measured once, as the level begins.
    void Start() override { Measure(); }

protected:
    void OnDrop() override {
        if (target_.Contains(Position())) return OnPlaced();
        if (!moveEverywhere) GoHome();
    }
    virtual void OnPlaced() = 0;
    void Measure() { target_ = TouchRect(*rightArea, RectForm::Centred); }

private:
    Rect target_;
};

}  // namespace

/// Drop it on its target to win.
class NV35_Item : public AreaDropItem {
public:
    Ref<N12> levelS;
    bool dontMoveToDes = false;  ///< A right drop stays where it is.

    static void Describe(Schema<NV35_Item>& s) {
        s.Inherit<AreaDropItem>();
        s.Required("levelS", &NV35_Item::levelS);
        s.Optional("dontMoveToDes", &NV35_Item::dontMoveToDes);
    }

private:
    void OnPlaced() override {
        constexpr float kGlideSeconds = 0.2f;
        if (!dontMoveToDes) GlideTo(rightArea->Owner(), kGlideSeconds);
        levelS->Win();
    }
};
BW_COMPONENT(NV35_Item);

/// Once the level has raised its flag, drop it on a pocket and it slips inside.
class NV117_WalletMove : public AreaDropItem {
public:
    Ref<N12> levelS;
    Ref<Object> P1, P2;  ///< Over the pocket, and in it.

    static void Describe(Schema<NV117_WalletMove>& s) {
        s.Inherit<AreaDropItem>();
        s.Required("levelS", &NV117_WalletMove::levelS);
        s.Required("P1", &NV117_WalletMove::P1);
        s.Required("P2", &NV117_WalletMove::P2);
    }

    void OnLoad() override {
        if (!GetComponent<SpriteRenderer>()) throw Fault("its object needs a SpriteRenderer");
    }

private:
    // Without its flag it never moves.
    bool IsOK() const {
        const Ref<ItemContainOkBool> ok = GetComponent<ItemContainOkBool>();
        return ok && ok->isOK;
    }
    bool AcceptsPress() const override { return CanPlay() && IsOK(); }
    bool JudgesDrop() const override { return CanPlay() && IsOK(); }
    void OnPlaced() override { StartSequence(SlipIn()); }

    Sequence SlipIn() {
        constexpr float kLiftSeconds = 0.3f, kLiftWait = 0.4f, kSinkSeconds = 0.2f, kSinkWait = 0.1f;
        constexpr int kBehindThePocket = 1;
        GlideTo(*P1, kLiftSeconds);
        co_await Seconds(kLiftWait);
        GetComponent<SpriteRenderer>()->sortingOrder = kBehindThePocket;
        GlideTo(*P2, kSinkSeconds);
        co_await Seconds(kSinkWait);
        levelS->Win();
    }
};
BW_COMPONENT(NV117_WalletMove);

/// Drop it on its place, or bring the place to it, and it becomes a part of `Dad`.
class NV118_ItemMerge : public AreaDropItem {
public:
    Ref<Object> Dad;
    bool dontMoveToDes = false;  ///< It locks where it is, and joins nothing.

    static void Describe(Schema<NV118_ItemMerge>& s) {
        s.Inherit<AreaDropItem>();
        s.Required("Dad", &NV118_ItemMerge::Dad);
        s.Optional("dontMoveToDes", &NV118_ItemMerge::dontMoveToDes);
        s.Method("Check", &NV118_ItemMerge::Check);
    }
    /// Measures the target afresh, since the level may have moved it.
    void Check() {
        Log("Halo. Check now");
        Measure();
        AreaDropItem::OnDrop();
    }

private:
    void OnDrop() override { Check(); }
    bool AcceptsPress() const override { return CanPlay() && canMove_; }
    void OnPlaced() override {
        constexpr float kGlideSeconds = 0.1f;
        canMove_ = false;
        if (dontMoveToDes) return;
        StartSequence(Move::MoveObjectOverSecond(Owner(), rightArea->Position(), kGlideSeconds, true, Dad));
    }

    bool canMove_ = true;
};
BW_COMPONENT(NV118_ItemMerge);

/// Wins once enough items have merged into it.
class NV118_RequestCheckItem : public Component {
public:
    Ref<N12> levelS;
    List<Ref<NV118_ItemMerge>> listItem;
    int childRequire = 0;

    static void Describe(Schema<NV118_RequestCheckItem>& s) {
        s.Required("levelS", &NV118_RequestCheckItem::levelS);
        s.Optional("listItem", &NV118_RequestCheckItem::listItem);
        s.Required("childRequire", &NV118_RequestCheckItem::childRequire);
        // Levels bind the method by this name; the C++ name leaves out the reserved leading underscore.
        s.Method("_SendCheckRequest", &NV118_RequestCheckItem::SendCheckRequest);
    }

    void Update() override {
        if (!CanPlay() || Owner().ChildCount() != childRequire) return;
        GameManager::instance->EndGame();
        levelS->Win();
    }

    /// For the level to call when the places have moved.
    void SendCheckRequest() {
        for (const auto& item : listItem) item->Check();
    }
};
BW_COMPONENT(NV118_RequestCheckItem);

/// Drop the ball in the goal once everything that could stop it is holding something else.
class NV154_BallToGoal : public DragItem {
public:
    Ref<N12> levelS;
    Ref<BoxCollider> rightArea;
    List<Ref<Object>> listItemHaveChild;

    static void Describe(Schema<NV154_BallToGoal>& s) {
        s.Required("levelS", &NV154_BallToGoal::levelS);
        s.Required("rightArea", &NV154_BallToGoal::rightArea);
        s.Optional("listItemHaveChild", &NV154_BallToGoal::listItemHaveChild);
        s.Method("Check", &NV154_BallToGoal::Check);
    }

    bool IsInRightArea() const { return TouchRect(*rightArea, RectForm::Centred).Contains(Position()); }

    /// A ball dropped in the goal too early stays there, and counts once it is dropped again in time.
    void Check() {
        const auto isBusy = [](const auto& holder) { return holder->ChildCount() > 0; };
        if (std::ranges::all_of(listItemHaveChild, isBusy) && IsInRightArea()) levelS->Win();
    }

private:
    void OnDrop() override { Check(); }
};
BW_COMPONENT(NV154_BallToGoal);

}  // namespace bw
