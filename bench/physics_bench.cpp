/*
 * Drops the same 600 balls into the same tank twice, once as engine objects with components and
 * once as bare Box2D bodies, and compares the time of an engine tick with that of a plain step.
 * Both scenes take their walls and start positions from the same constants, so the ratio shows
 * what the engine adds. The engine's balls also count contact events, which tells how busy the
 * heap was.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/gameplay.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"
#include "stopwatch.h"

namespace bw {
namespace {

constexpr int kBalls = 600;
constexpr int kColumns = 24;
constexpr float kRadius = 0.07f;
/// Falling, splashing and settling, before the heap goes to sleep.
constexpr int kSteps = 200;
constexpr Rect kTank[] = {{{-3, -1}, {3, 0}}, {{-3, 0}, {-2, 9}}, {{2, 0}, {3, 9}}};

// Rows of 24, the odd ones shifted by 0.05 so that balls do not fall squarely onto each other. The
// spacing of 0.155 by 0.16 exceeds the diameter of 0.14, so none overlap at the start. Ball 25 is
// in row 1, column 1, at (-1.645, 1.16).
Vec2 StartOf(int ball) {
    const int row = ball / kColumns;
    return {-1.85f + 0.155f * float(ball % kColumns) + 0.05f * float(row % 2), 1 + 0.16f * float(row)};
}

class ContactCounter : public Component {
public:
    static inline int64_t contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
    void OnCollisionExit(const Collision&) override { ++contacts; }
};

void FillScene() {
    for (const Rect& wall : kTank) {
        const Ref<Object> object = CreateHiddenObject("Wall");
        object->SetPosition(wall.Centre());
        object->AddComponent<BoxCollider>()->SetSize(wall.Size());
        object->SetActive(true);
    }
    for (int i = 0; i < kBalls; ++i) {
        const Ref<Object> object = CreateHiddenObject("Ball");
        object->SetPosition(StartOf(i));
        object->AddComponent<Rigidbody>();
        object->AddComponent<CircleCollider>()->SetRadius(kRadius);
        object->AddComponent<ContactCounter>();
        object->SetActive(true);
    }
}

void FillBare(b2World& world) {
    const auto add = [&](b2BodyType type, Vec2 at, const b2Shape& shape) {
        b2BodyDef body;
        body.type = type;
        body.position = ToB2(at);
        body.angularDamping = 0.05f;
        // Density is one over a ball's area, so each ball has mass 1; static walls have none
        // whatever the density. Box2D clones the shape, so the caller's may be a local.
        world.CreateBody(&body)
            ->CreateFixture(&shape, 1 / (kPi * kRadius * kRadius))
            ->SetFriction(PhysicsMaterial{}.friction);
    };
    for (const Rect& wall : kTank) {
        b2PolygonShape box;
        // SetAsBox takes half extents: the 6 by 1 floor is passed as 3 and 0.5.
        box.SetAsBox(wall.Size().x / 2, wall.Size().y / 2);
        add(b2_staticBody, wall.Centre(), box);
    }
    b2CircleShape circle;
    circle.m_radius = kRadius;
    for (int i = 0; i < kBalls; ++i) add(b2_dynamicBody, StartOf(i), circle);
}

/// The two take turns, so that a busy machine slows both alike. `ratio` should stay at or below 1.5.
void TickAgainstBareStep(benchmark::State& state) {
    Content content({"content"});
    double ticks = 0, steps = 0;
    for ([[maybe_unused]] auto run : state) {
        World world(content, 1);
        Time::SetScale(Time::kPhysicsStep / Time::kRealDelta);  // One physics step in every tick.
        FillScene();
        b2World bare(ToB2(Physics::Gravity()));
        FillBare(bare);
        for (int i = 0; i < kSteps; ++i) {
            ticks += SecondsOf([&] { world.Tick(); });
            steps += SecondsOf([&] {
                bare.Step(Time::kPhysicsStep, PhysicsSystem::kVelocityIterations,
                          PhysicsSystem::kPositionIterations);
            });
        }
    }
    const double count = double(state.iterations()) * kSteps;
    state.counters["tick_ms"] = 1000 * ticks / count;
    state.counters["bare_ms"] = 1000 * steps / count;
    state.counters["ratio"] = ticks / steps;
    // The counter is static and runs on through all iterations, so it is zeroed here for a
    // repeated run.
    state.counters["contacts_per_step"] = double(std::exchange(ContactCounter::contacts, 0)) / count;
}
BENCHMARK(TickAgainstBareStep)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw
