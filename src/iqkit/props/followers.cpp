// Plain props. Unlike a DragItem they ignore the play gate, and jump to the finger with their middle.

#include "engine/physics/rigidbody.h"
#include "frame/flow/game_controller.h"
#include "frame/sound/sound_manager.h"

namespace bw {

/// Raises its event when it is pressed.
class Button2D : public Component {
public:
    Event<> callback;

    static void Describe(Schema<Button2D>& s) { s.Optional("callback", &Button2D::callback); }
    void OnPointerPress(const Pointer&) override {
        if (IsPanelGateOpen()) callback();
    }
};
BW_COMPONENT(Button2D);

/// Follows the finger and stays where it is left. Its parent must lie at the world's origin.
class DragHandler : public Component {
public:
    void OnPointerDrag(const Pointer& pointer) override { Owner().SetLocalPosition(pointer.world); }
};
BW_COMPONENT(DragHandler);

/// Follows the finger, raises its event where it is let go, and then goes back.
class DragHandler2 : public Component {
public:
    Event<> callback;
    AudioClip pickSFX, unpickSFX;
    bool willMoveToDefault = true;

    static void Describe(Schema<DragHandler2>& s) {
        s.Optional("callback", &DragHandler2::callback);
        s.Optional("pickSFX", &DragHandler2::pickSFX);
        s.Optional("unpickSFX", &DragHandler2::unpickSFX);
        s.Optional("willMoveToDefault", &DragHandler2::willMoveToDefault);
        s.Method("MoveToDefault", &DragHandler2::MoveToDefault);
    }
    void Start() override { defaultPos_ = Owner().LocalPosition(); }

    void OnPointerPress(const Pointer&) override {
        isDown_ = true;
        SoundManager::Instance->PlaySFX(pickSFX);
    }
    void OnPointerDrag(const Pointer& pointer) override {
        if (isDown_) SetPosition(pointer.world);
    }
    void OnPointerRelease(const Pointer&) override {
        isDown_ = false;
        callback();
        MoveToDefault();
        SoundManager::Instance->PlaySFX(unpickSFX);
    }
    void MoveToDefault() {
        isDown_ = false;
        if (willMoveToDefault) Owner().SetLocalPosition(defaultPos_);
    }

private:
    Vec2 defaultPos_;
    bool isDown_ = false;
};
BW_COMPONENT(DragHandler2);

/// A body that slides on a rail between two points, pushing what is in its way.
class DragableHandler : public Component {
public:
    Ref<Object> pointA, pointB;

    static void Describe(Schema<DragableHandler>& s) {
        s.Required("pointA", &DragableHandler::pointA);
        s.Required("pointB", &DragableHandler::pointB);
    }
    void Start() override {
        pA_ = pointA->Position();
        pB_ = pointB->Position();
    }
    void OnPointerPress(const Pointer&) override { Log("DOWN"); }
    void OnPointerDrag(const Pointer& pointer) override {
        const Vec2 rail = pB_ - pA_;
        const float along = rail == Vec2{} ? 0 : Dot(rail, pointer.world - pA_) / Dot(rail, rail);
        GetComponent<Rigidbody>()->MovePosition(Lerp(pA_, pB_, along));
    }

private:
    Vec2 pA_, pB_;
};
BW_COMPONENT(DragableHandler);

/// Marks an object as something that is dragged.
class DragDetector : public Component {};
BW_COMPONENT(DragDetector);

}  // namespace bw
