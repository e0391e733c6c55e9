#include "engine/gameplay.h"
#include "engine/physics/physics.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/play_state.h"

namespace bw {
namespace {

/// A track that is narrower than this follows the finger's height instead of its x.
constexpr float kSteepWidth = 1;
constexpr float kLeastRise = 0.01f;
constexpr float kSharePerFrame = 0.5f;

/// The touch area of a platform that the player drags along a straight track.
class MoveablePad : public Component {
public:
    Ref<Rigidbody> rb;  ///< The platform; kinematic, and not below this object.
    Ref<Object> pointA;
    Ref<Object> pointB;
    Ref<Object> pad;  ///< A picture that goes with the platform without tilting.

    static void Describe(Schema<MoveablePad>& s) {
        s.Required("rb", &MoveablePad::rb);
        s.Required("pointA", &MoveablePad::pointA);
        s.Required("pointB", &MoveablePad::pointB);
        s.Optional("pad", &MoveablePad::pad);
    }

    void OnLoad() override {
        const Vec2 way = Way();
        if (std::abs(way.x) < kSteepWidth && std::abs(way.y) < kLeastRise)
            throw Fault(fmt::format("a level track must be at least {} long", kSteepWidth));
    }

    void Start() override {
        // A tilt that the level gives it is meant for the platform.
        rb->Owner().Rotate(Owner().LocalAngle());
        Owner().SetLocalAngle(0);
        SetPosition(rb->Position());
    }

    void OnPointerPress(const Pointer& pointer) override {
        isPressing_ = true;
        offsetTouch_ = pointer.world - rb->Position();
    }

    void OnPointerDrag(const Pointer& pointer) override {
        if (!isPressing_) return;
        const Vec2 wanted = pointer.world - offsetTouch_ - pointA->Position();
        const Vec2 way = Way();
        const float share = std::abs(way.x) < kSteepWidth ? wanted.y / way.y : wanted.x / way.x;
        const Vec2 onTrack = Lerp(pointA->Position(), pointB->Position(), share);
        rb->MovePosition(Lerp(rb->Position(), onTrack, kSharePerFrame));
    }

    void LateUpdate() override {
        if (Position() == rb->Position()) return;
        SetPosition(rb->Position());
        if (pad) pad->SetPosition(rb->Position());
    }

private:
    Vec2 Way() const { return pointB->Position() - pointA->Position(); }

    Vec2 offsetTouch_;
    bool isPressing_ = false;
};

}  // namespace

BW_COMPONENT(MoveablePad);

}  // namespace bw
