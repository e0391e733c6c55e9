/*
 * Implements draggable items that differ in how they choose a finger and in what letting go does.
 * Some leave the finger to the pointer steps of `DragItem` and override a step such as `Follow` or
 * `OnDrop`. Others read `Input::Touches` in their own `Update` and call `Grab`, `Carry` and
 * `LetGo` themselves, so the order of those calls within a frame matters.
 */
#include "iqkit/input/movable_items.h"

#include "engine/input/input.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/motion/camera_script.h"
#include "iqkit/teaser.h"

namespace bw {

BW_COMPONENT(MovableItem);
BW_COMPONENT(MovableItemWithTouch);
BW_COMPONENT(MovingItem);

void MovableItem::Describe(Schema<MovableItem>& s) {
    s.Inherit<SnapsBack>();
    s.Optional("isCallEvent", &MovableItem::isCallEvent);
    s.Optional("myEvent", &MovableItem::myEvent);
}

// The snap back comes first, so listeners of the event find the item already at home if
// `stayDefault` is set. The event is raised whether or not it snapped back.
void MovableItem::OnDrop() {
    SnapsBack::OnDrop();
    if (!isCallEvent) return;
    Log("Call my event");
    myEvent();
}

void MovableItemWithTouch::Update() {
    if (!CanPlay()) return;
    constexpr float kOffItsPlace = 0.4f;
    // Both the area and `isMoving_` are taken before the loop, so they describe where the item
    // stood before this frame's touches moved it.
    const Rect area = GrabArea();
    isMoving_ = Distance(Position(), HomePosition()) > kOffItsPlace;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && area.Contains(touch.world)) {
            LetGo();
            Grab(touch);
        }
        if (!isBeingHeld()) continue;
        // The grip keeps the grabbed spot under the finger: an item at (1, 1) grabbed at (1.5, 1)
        // has grip (0.5, 0), and a finger at (3, 2) puts it at (2.5, 2).
        SetPosition(touch.world - Grip());
        if (!touch.IsEnding()) continue;
        // The hold ends before the drop, so `OnDrop` may move the item home and the touches after
        // this one no longer pull it away, unless one lands on it.
        LetGo();
        OnDrop();
    }
}

// The area is measured once and does not travel with the item. Starting this item also opens the
// play gate for the level.
void MovingItem::Start() {
    area_ = TouchRect(Owner(), RectForm::Unscaled);
    GameManager::instance->canPlay = true;
}

void MovingItem::Update() {
    if (Input::Touches().empty()) return;
    const Touch& first = Input::Touches()[0];
    // Carrying comes before grabbing, so a finger that lands now starts to move the item on the
    // next frame.
    Carry(first);
    if (CanPlay()) {
        TapEffect::On(first.world);
        if (area_.Contains(first.world)) {
            Log("hihi");
            if (first.phase == TouchPhase::Began) {
                Log("haiz");
                Grab(first);
            }
        } else {
            LetGo();  // It stays only while the finger is over the place where it began.
        }
    }
    if (first.IsEnding()) LetGo();
    isMoving = isMoving && isBeingHeld();
}

void MovingItem::Follow(Vec2 position) {
    constexpr float kSlip = 0.5f;
    // The jump must be measured before `SetPosition`, which would make it 0. Once set, the flag
    // stays until `Update` finds the item no longer held.
    isMoving = isMoving || Distance(position, Position()) > kSlip;
    SetPosition(position);
}

/// Slides along one axis.
class NV_ItemMoveOneAxis : public MovableItem {
public:
    bool onlyMoveX = false;
    bool onlyMoveY = false;

    static void Describe(Schema<NV_ItemMoveOneAxis>& s) {
        s.Inherit<MovableItem>();
        s.Optional("onlyMoveX", &NV_ItemMoveOneAxis::onlyMoveX);
        s.Optional("onlyMoveY", &NV_ItemMoveOneAxis::onlyMoveY);
    }

private:
    void Follow(Vec2 position) override {
        // With both flags set, `onlyMoveX` wins; with neither, the item moves freely. Under
        // `onlyMoveX`, an item at (2, 3) asked to go to (5, 4) goes to (5, 3).
        if (onlyMoveX) {
            position.y = Position().y;
        } else if (onlyMoveY) {
            position.x = Position().x;
        }
        SetPosition(position);
    }
    void OnDrop() override {
        SnapsBack::OnDrop();  // NOLINT(bugprone-parent-virtual-call): the same, without the log line.
        if (isCallEvent) myEvent();
    }
};
BW_COMPONENT(NV_ItemMoveOneAxis);

/// Follows the first finger, whatever lies in front of it. It goes back only to a `DP` that it is given.
class NV_MoveWithTouch : public SnapsBack<TouchDragItem> {
public:
    void Update() override {
        const Rect area = GrabArea();
        if (Input::Touches().empty()) return;
        const Touch& first = Input::Touches()[0];
        if (CanPlay() && first.phase == TouchPhase::Began && area.Contains(first.world)) {
            LetGo();
            Grab(first);
        }
        if (isBeingHeld() && CanPlay()) SetPosition(first.world - Grip());
        if (!isBeingHeld() || !first.IsEnding()) return;
        // The hold ends even when the gate has closed meanwhile; just the drop is skipped then.
        LetGo();
        if (CanPlay() && home) OnDrop();
    }
};
BW_COMPONENT(NV_MoveWithTouch);

/// Vanishes when it is thrown off the screen.
class NV_ThrowableItem : public DragItem {
public:
    NV_ThrowableItem() { homeIsParent_ = true; }

    bool stayDefaultPos = false;
    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<NV_ThrowableItem>& s) {
        s.Optional("stayDefaultPos", &NV_ThrowableItem::stayDefaultPos);
        s.Optional("isCallEvent", &NV_ThrowableItem::isCallEvent);
        s.Optional("myEvent", &NV_ThrowableItem::myEvent);
    }

    void Update() override {
        if (isBeingHeld() && Follows()) Log("Came here!!");  // Every held frame, whether or not it moved.
    }

private:
    // Replaces the default play gate test, so a throw still counts if play stops during the drag.
    bool JudgesDrop() const override { return true; }
    void OnDrop() override {
        if (IsAtSideEdge() || IsOutOfView()) {
            Owner().SetActive(false);
            if (isCallEvent) myEvent();
        } else if (stayDefaultPos) {
            GoHome();
        }
    }
};
BW_COMPONENT(NV_ThrowableItem);

/// Wins when it is dropped across an edge of the screen.
class MoveToBorderToWin : public DragItem {
public:
    Ref<Dae> levelS;
    float offset = 0;  ///< How far it reaches from its position.

    static void Describe(Schema<MoveToBorderToWin>& s) {
        s.Optional("levelS", &MoveToBorderToWin::levelS);
        s.Required("offset", &MoveToBorderToWin::offset).Min(0);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !IsMessageShown(); }
    bool JudgesDrop() const override { return AcceptsPress(); }
    void OnDrop() override {
        // Measured from the world origin, with the sign dropped so that opposite edges count
        // alike. For a half view of (3, 5), an item at (-2.6, 1) gives (-0.4, -4), and an `offset`
        // of 0.5 wins through x. At x = -4 the distance is 1, which is too far outside.
        const Vec2 toEdge = Vec2{std::abs(Position().x), std::abs(Position().y)} - CameraScript::GetCamSize();
        // Without its host it is still dragged about, and reports nothing.
        if ((std::abs(toEdge.x) < offset || std::abs(toEdge.y) < offset) && levelS) levelS->Win();
    }
};
BW_COMPONENT(MoveToBorderToWin);

}  // namespace bw
