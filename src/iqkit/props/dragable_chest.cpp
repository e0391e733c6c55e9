/*
 * Lets chests be dragged and nested, with room counted as the drop is made. A press lifts the
 * chest to the front, dragging moves it, and the release either puts it into a chest within reach
 * or sends it home. Each chest keeps a stack that starts with itself, and the last entry decides
 * whether the next one fits. Start must run before any release, since it fills that stack and
 * notes the home position and drawing orders.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "frame/flow/game_controller.h"
#include "frame/sound/sound_manager.h"

namespace bw {

/// One of a set of things that are dragged into one another.
class DragableChest : public Component {
public:
    Ref<SpriteRenderer> sr1, sr2;  ///< Its front and its back: what it holds shows between them.
    int size = 4;                  ///< The room that it takes.
    int capacity = 4;              ///< The room left in it.
    List<Ref<DragableChest>> others;
    AudioClip pickSFX, unpickSFX, putInSFX;
    Event<> callback;  ///< It has been put into another.

    static void Describe(Schema<DragableChest>& s) {
        s.Required("sr1", &DragableChest::sr1);
        s.Required("sr2", &DragableChest::sr2);
        s.Optional("size", &DragableChest::size).Min(0);
        s.Optional("capacity", &DragableChest::capacity).Min(0);
        s.Required("others", &DragableChest::others);
        s.Optional("pickSFX", &DragableChest::pickSFX);
        s.Optional("unpickSFX", &DragableChest::unpickSFX);
        s.Optional("putInSFX", &DragableChest::putInSFX);
        s.Optional("callback", &DragableChest::callback);
        s.Method("MoveToDefault", &DragableChest::MoveToDefault);
        s.Method("SetOrder", &DragableChest::SetOrder);
        s.Method("SetDefault", &DragableChest::SetDefault);
        s.Method("PopUp", &DragableChest::PopUp);
        s.Method("MoveToCenter", &DragableChest::MoveToCenter);
    }

    void Start() override {
        defaultPos_ = Owner().LocalPosition();
        defaultOrder1_ = sr1->sortingOrder;
        defaultOrder2_ = sr2->sortingOrder;
        // Starting with itself means the stack is never empty, so back() is valid for a chest that
        // holds nothing yet.
        stack_ = {this};
    }

    void OnPointerPress(const Pointer&) override {
        if (!IsPanelGateOpen()) return;
        SoundManager::Instance->PlaySFX(pickSFX);
        SetOrder(kHeldFrontOrder, kHeldBackOrder);
        isDown_ = true;
    }
    void OnPointerDrag(const Pointer& pointer) override {
        if (isDown_) SetPosition(pointer.world);
    }
    void OnPointerRelease(const Pointer& pointer) override {
        // Takes the final pointer position before the drag flag is cleared, so that the drop is
        // judged where the finger left.
        OnPointerDrag(pointer);
        isDown_ = false;
        for (const Ref<DragableChest>& chest : stack_) chest->SetDefault();
        // The innermost chest must have the room, not the outermost. If a chest of size 3 and
        // capacity 2 went in last, a size of 2 still fits and a size of 3 is sent home.
        if (const Ref<DragableChest> below = ChestBelow(); below && below->stack_.back()->capacity >= size) {
            PutInto(*below);
        } else {
            SoundManager::Instance->PlaySFX(unpickSFX);
            MoveToDefault();
        }
    }

    // Also ends a drag in progress: further pointer moves are ignored until the next press.
    void MoveToDefault() {
        isDown_ = false;
        Owner().SetLocalPosition(defaultPos_);
    }
    void SetOrder(int front, int back) {
        sr1->sortingOrder = front;
        sr2->sortingOrder = back;
    }
    void SetDefault() { SetOrder(defaultOrder1_, defaultOrder2_); }
    void PopUp() { StartSequence(DoPopUp()); }
    void MoveToCenter() { StartSequence(DoMoveToCenter()); }

private:
    static constexpr int kHeldFrontOrder = 50;
    static constexpr int kHeldBackOrder = 25;

    Ref<DragableChest> ChestBelow() const {
        constexpr float kReach = 0.4f;
        // The first chest in list order within reach is taken, even if a later one is nearer.
        // Positions are local, so the chests compared need a common parent.
        for (const Ref<DragableChest>& other : others) {
            // One that has been put away lies at its container's origin, not at the level's.
            if (other.Get() == this || other->isPutAway_) continue;
            if (Distance(other->Owner().LocalPosition(), Owner().LocalPosition()) < kReach) return other;
        }
        return {};
    }

    void PutInto(DragableChest& container) {
        // The room must be charged before the push, while back() is still the chest that receives
        // this one.
        container.stack_.back()->capacity -= size;
        container.stack_.push_back(this);
        isPutAway_ = true;
        Owner().SetParentKeepingLocal(&container.Owner());
        Owner().SetLocalPosition({});
        GetComponent<BoxCollider>()->SetEnabled(false);
        // Raised on the chest that was put in, not on its container, and after it has been moved
        // there.
        callback();
        container.PopUp();
        SoundManager::Instance->PlaySFX(putInSFX);
    }

    Sequence DoPopUp() {
        constexpr int kFrames = 20;
        constexpr float kSwell = 0.1f;
        for (int frame = 0; frame < kFrames; ++frame) {
            // One full sine wave: the scale peaks at 1.1 on frame 5 and dips to 0.9 on frame 15.
            // It is absolute, so a chest with another scale ends at 1 as well.
            Owner().SetLocalScale(1 + kSwell * std::sin(2 * kPi * static_cast<float>(frame) / kFrames));
            co_await NextFrame();
        }
        Owner().SetLocalScale(1);
    }

    Sequence DoMoveToCenter() {
        constexpr float kSharePerFrame = 0.2f;
        constexpr float kArrived = 0.03f;
        // Each frame keeps 80% of the distance, so a chest 1 unit away needs 16 frames to come
        // within 0.03. The shrinking steps would not land exactly on the origin, hence the final
        // assignment.
        while (Length(Owner().LocalPosition()) > kArrived) {
            Owner().SetLocalPosition(Owner().LocalPosition() * (1 - kSharePerFrame));
            co_await NextFrame();
        }
        Owner().SetLocalPosition({});
    }

    List<Ref<DragableChest>> stack_;  ///< Itself, then what has been put into it; the last takes the next.
    Vec2 defaultPos_;
    int defaultOrder1_ = 0, defaultOrder2_ = 0;
    bool isDown_ = false;
    bool isPutAway_ = false;
};
BW_COMPONENT(DragableChest);

}  // namespace bw
