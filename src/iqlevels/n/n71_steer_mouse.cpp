#include "engine/physics/physics.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player steers a mouse to the finish with four buttons.
class N71 : public LevelHost {
public:
    float speed = 0;        ///< Times the frame time, in units a second. Grows by 1 for each second held.
    bool isMoving = false;  ///< A button is held.

    N71() : LevelHost({.startWait = 0, .winWait = 0.1f, .loseWait = 0.1f}) {}

    static void Describe(Schema<N71>& s) {
        s.Inherit<LevelHost>();
        s.Required("speed", &N71::speed).Min(0);
        s.Optional("winAnim", &N71::animationWin);
    }
};
BW_COMPONENT(N71);

/// Pushes the mouse one way while it is held.
class N71Button : public Component {
public:
    int move = 1;  ///< 1 up, 2 down, 3 left, 4 right.
    Ref<Rigidbody> body;
    Ref<N71> levelS;

    static void Describe(Schema<N71Button>& s) {
        s.Required("move", &N71Button::move).Range(1, 4);
        s.Required("body", &N71Button::body);
        s.Required("levelS", &N71Button::levelS);
    }

    void OnPointerPress(const Pointer&) override {
        if (CanPlay()) canMove_ = levelS->isMoving = true;
    }

    // Also while the gate is closed, or the mouse would run off by itself after a hint.
    void OnPointerRelease(const Pointer&) override {
        Brake();
        canMove_ = levelS->isMoving = false;
    }

    void LateUpdate() override {
        if (!CanPlay()) {
            body->SetVelocity({});
        } else if (canMove_) {
            body->SetVelocity(Get());
            levelS->speed += Time::Delta();
        } else if (!levelS->isMoving) {
            Brake();
        }
    }

private:
    Vec2 Get() const {
        static const List<Vec2> kDirections{{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        return kDirections[move - 1] * levelS->speed * Time::Delta();
    }

    void Brake() {
        constexpr float kShareKept = 0.05f;
        body->SetVelocity(body->Velocity() * kShareKept);
    }

    bool canMove_ = false;
};
BW_COMPONENT(N71Button);

/// Wins on meeting the trigger tagged "Finish".
class N71_Mouse : public Component {
public:
    Ref<N71> levelS;

    static void Describe(Schema<N71_Mouse>& s) { s.Required("levelS", &N71_Mouse::levelS); }

    void OnTriggerEnter(Collider& other) override {
        if (CanPlay() && other.HasTag("Finish")) levelS->Win();
    }
};
BW_COMPONENT(N71_Mouse);

}  // namespace bw
