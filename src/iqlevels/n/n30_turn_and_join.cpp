#include <algorithm>

#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"
#include "iqlevels/n/twist.h"

namespace bw {

/// The player turns two pieces upside down, joins them, and taps what they make.
class N30 : public LevelHost {
public:
    bool isRotatingObject = false;
    bool isMovingObject = false;

    N30() : LevelHost({.startWait = 0, .loseWait = 0.3f}) {}
};
BW_COMPONENT(N30);

/// A piece that one finger drags and two fingers turn.
class N30_Item_Rotate : public TouchDragItem {
public:
    Ref<N30> levelS;
    Ref<N30_Item_Rotate> other;
    Ref<Object> posForOther;  ///< Where its partner docks. Default: its own position.
    List<Ref<N30_Item_Rotate>> listOthers;
    bool canRotate = true;
    Event<> onLock;  ///< The level's own flourish, which should invite the last tap.

    static void Describe(Schema<N30_Item_Rotate>& s) {
        s.Required("levelS", &N30_Item_Rotate::levelS);
        s.Optional("other", &N30_Item_Rotate::other);
        s.Optional("posForOther", &N30_Item_Rotate::posForOther);
        s.Required("listOthers", &N30_Item_Rotate::listOthers);
        s.Optional("canRotate", &N30_Item_Rotate::canRotate);
        s.Optional("onLock", &N30_Item_Rotate::onLock);
    }

    void Update() override {
        TouchRotation();
        TouchDragItem::Update();
    }

private:
    static constexpr float kUpsideDown = 0.985f;  // Within 20 degrees.
    static constexpr float kDragThreshold = 0.3f;
    static constexpr float kDockDistance = 0.2f;
    static constexpr float kDockSeconds = 0.3f;
    /// After a twist, so that the finger that lifts last does not pull the piece away.
    static constexpr float kQuietSeconds = 0.2f;

    Rect GrabArea() const override { return TouchRect(Owner(), RectForm::Unscaled); }

    // Where pieces overlap, the press is for the one whose middle is nearest. A press does not ask the play
    // gate, nor does letting go.
    bool AcceptsPress() const override {
        if (Input::Touches().Count() != 1) return false;
        const Vec2 point = Input::Touches()[0].world;
        return std::ranges::none_of(listOthers, [&](const Ref<N30_Item_Rotate>& piece) {
            return piece->IsLive() && piece->GrabArea().Contains(point) &&
                   (piece->isBeingHeld() || Distance(piece->Position(), point) < Distance(Position(), point));
        });
    }

    bool Follows() const override { return CanPlay() && !rotating_ && Input::Touches().Count() == 1; }
    bool JudgesDrop() const override { return true; }

    void Follow(Vec2 position) override {
        if (Distance(Position(), position) > kDragThreshold) isMoving_ = levelS->isMovingObject = true;
        if (isMoving_ && Time::Now() >= quietUntil_) SetPosition(position);
    }

    void OnDrop() override {
        if (std::exchange(isMoving_, false)) {
            levelS->isMovingObject = false;
        } else if (isOK_) {
            levelS->Win();
        }
        if (!isRight_ || !other || !other->isRight_) return;
        const Object& dock = other->posForOther ? *other->posForOther : other->Owner();
        if (DistanceTo(dock) > kDockDistance) return;
        GlideTo(dock, kDockSeconds);
        canRotate = false;
        isOK_ = true;
        onLock();
    }

    /// Two touches anywhere twist it when either lies on it, or while it is already twisting.
    void TouchRotation() {
        const List<Touch> touches = LevelTouches();
        if (touches.Count() != 2 || !canRotate) {
            if (!std::exchange(rotating_, false)) return;
            levelS->isRotatingObject = false;
            quietUntil_ = Time::Now() + kQuietSeconds;
            return;
        }
        RippleUnderFingers();
        const Vec2 line = TouchLine(touches);
        if (GrabArea().Contains(touches[0].world) || GrabArea().Contains(touches[1].world)) {
            Log("Check this");
            const bool othersBusy = levelS->isRotatingObject || (!isMoving_ && levelS->isMovingObject);
            if (rotating_ || othersBusy) {
                TwistStep(line);
            } else {
                rotating_ = levelS->isRotatingObject = twist_.Begin(line);
                Log("Check rotate: {}", rotating_ ? "True" : "False");
            }
        }
        if (rotating_) TwistStep(line);
    }

    void TwistStep(Vec2 line) {
        if (twist_.Step(line, Owner())) isRight_ = std::abs(Owner().QuaternionZ()) >= kUpsideDown;
    }

    Twist twist_;
    double quietUntil_ = 0;
    bool rotating_ = false;
    bool isMoving_ = false;
    bool isRight_ = false;  ///< It has been turned upside down.
    bool isOK_ = false;     ///< It has locked onto its partner.
};
BW_COMPONENT(N30_Item_Rotate);

}  // namespace bw
