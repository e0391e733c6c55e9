#include "engine/gameplay.h"
#include "engine/physics/physics.h"

namespace bw {
namespace {

constexpr float kStrandHeight = 0.071f;
constexpr float kGearRadius = 0.12f;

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
        for (const Ref<Collider>& load : loads_) {
            const Ref<Rigidbody> body = load ? load->Body() : nullptr;
            if (body) body->MovePosition(body->Position() + step);
        }
        travelled_ = std::fmod(travelled_ + std::abs(step.x), pitch);
        gear1->Rotate(-Degrees(step.x / kGearRadius));
        gear2->SetLocalAngle(gear1->LocalAngle());
        Animate();
    }

    void OnCollisionEnter(const Collision& collision) override { loads_.push_back(collision.collider); }
    void OnCollisionExit(const Collision& collision) override { loads_.Remove(&collision.collider); }

private:
    float Direction() const { return force.x > 0 ? 1 : -1; }

    void Animate() {
        const Vec2 shift{travelled_ - pitch / 2, kStrandHeight * Direction()};
        belt1->SetLocalPosition(shift);
        belt2->SetLocalPosition(-shift);
    }

    List<Ref<Collider>> loads_;
    float travelled_ = 0;
};

}  // namespace

BW_COMPONENT(Conveyor);

}  // namespace bw
