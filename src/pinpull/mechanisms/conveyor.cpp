#include "engine/gameplay.h"
#include "engine/physics/physics.h"

namespace bw {
namespace {

constexpr float kStrandHeight = 0.071f;
/// The belt's and the gears' pace is the same whatever the speed at which the belt carries.
constexpr float kBeltPerStep = 0.005f;
constexpr float kGearDegreesPerStep = 1;

/// A belt that carries whatever touches it.
class Conveyor : public Component {
public:
    Vec2 force{1, 0};  ///< x in units per second; y in units per physics step.
    Ref<Object> gear1;
    Ref<Object> gear2;
    Ref<Object> belt1;    ///< The strand that runs to the right,
    Ref<Object> belt2;    ///< and the one that runs to the left.
    float pitch = 0.16f;  ///< The length after which a strand's picture repeats.
    Ref<Object> arrows;   ///< Drawn pointing right.

    static void Describe(Schema<Conveyor>& s) {
        s.Optional("force", &Conveyor::force);
        s.Required("gear1", &Conveyor::gear1);
        s.Required("gear2", &Conveyor::gear2);
        s.Required("belt1", &Conveyor::belt1);
        s.Required("belt2", &Conveyor::belt2);
        s.Optional("pitch", &Conveyor::pitch).Min(0.01f);
        s.Optional("arrows", &Conveyor::arrows);
    }

    void Start() override {
        if (arrows) arrows->SetLocalScale({Direction(), 1});
        Animate();
    }

    void FixedUpdate() override {
        const Vec2 step{force.x * Time::kPhysicsStep, force.y};
        for (const Ref<Rigidbody>& body : loads_) {
            if (body) body->MovePosition(body->Position() + step);
        }
        travelled_ = std::fmod(travelled_ + kBeltPerStep, pitch);
        gear1->Rotate(-Direction() * kGearDegreesPerStep);
        gear2->SetLocalAngle(gear1->LocalAngle());
        Animate();
    }

    // A body is carried once, however many of its colliders touch the belt.
    void OnCollisionEnter(const Collision& collision) override {
        const Ref<Rigidbody> body = collision.collider.Body();
        if (body && !loads_.Contains(body.Get())) loads_.push_back(body);
    }
    void OnCollisionExit(const Collision& collision) override {
        if (const Ref<Rigidbody> body = collision.collider.Body()) loads_.Remove(body.Get());
    }

private:
    float Direction() const { return force.x > 0 ? 1 : -1; }

    void Animate() {
        const Vec2 shift{travelled_ - pitch / 2, kStrandHeight * Direction()};
        belt1->SetLocalPosition(shift);
        belt2->SetLocalPosition(-shift);
    }

    List<Ref<Rigidbody>> loads_;
    float travelled_ = 0;
};

}  // namespace

BW_COMPONENT(Conveyor);

}  // namespace bw
