#pragma once

#include <memory>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/scene/system.h"

namespace bw {

/// Keeps a Box2D world in step with the live bodies, colliders and joints. Leaving takes effect at once; all
/// else is noted and worked in by `Sync`, so the order in which components are enabled does not matter.
/// Private to physics and its benchmarks: game code uses "physics.h".
class PhysicsSystem final : public System, private b2DestructionListener {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsSystem();
    ~PhysicsSystem() override;

    void StepPhysics() override;
    /// The world with every change worked in.
    b2World& SyncedWorld();

    Vec2 Gravity() const { return gravity_; }
    void SetGravity(Vec2 gravity);
    const LayerMatrix& Layers() const { return layers_; }

    /// What the last step spent inside Box2D, in milliseconds.
    float LastStepCost() const { return world_->GetProfile().step; }

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    void MakeWorld();
    b2Body* CreateBody(b2BodyType type, const Object& at);
    /// A fixed body at the origin, for joints to the world.
    b2Body& Ground();
    void WriteBack();
    void WritePose(Rigidbody& body);
    void BreakOverloadedJoints();

    const LayerMatrix& layers_;
    ContactTracker contacts_;
    Vec2 gravity_{0, -9.81f};
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;

    std::vector<Ref<Collider>> staleColliders_;
    std::vector<Ref<Rigidbody>> staleBodies_;
    std::vector<Ref<Rigidbody>> moving_;
    std::vector<Collider*> triggers_;
    std::vector<Joint*> joints_;
    uint32_t lastSerial_ = 0;

    Rigidbody* writing_ = nullptr;     ///< The body whose pose is being written to its object.
    std::vector<Rigidbody*> dragged_;  ///< Dynamic bodies whose objects moved along with an ancestor's.
};

}  // namespace bw
