/*
 * Keeps one Box2D world running beside the scene. Changes made by game code wait in the stale
 * lists until SyncedWorld works them in, which happens at the start of each step and wherever else
 * it is called. StepPhysics then advances the world between BeginMove and EndMove of the swept
 * bodies, and WriteBack copies the new poses to the owning objects. Triggers, contacts and
 * overloaded joints come last, when the objects already stand in their new places.
 */
#include "engine/physics/physics_system.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics.h"

namespace bw {

PhysicsSystem::PhysicsSystem()
    : layers_(GameContent().Asset<LayerMatrix>("layers.yaml")), contacts_(layers_) {
    MakeWorld();
    GetSystem<PointerRouter>().SetPicker(PickLayer::World, [](const Pointer& pointer) -> Object* {
        const Ref<Collider> front = Physics::OverlapPoint(pointer.world);
        return front ? &front->Owner() : nullptr;
    });
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::MakeWorld() {
    world_ = std::make_unique<b2World>(ToB2(gravity_));
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(&contacts_);
    world_->SetDestructionListener(this);
    // The old ground body went with its world; Ground makes another when next asked.
    ground_ = nullptr;
    // A pooled thing that was changed and then hidden must not be built ahead of its turn when it comes back.
    const auto forget = [](const auto& component) {
        // The flag must drop along with the entry: MarkStale lists a body only while its flag is
        // down, so a flag left up would shut it out.
        if (component && !component->IsLive()) component->stale_ = false;
        return !component || !component->stale_;
    };
    std::erase_if(staleBodies_, forget);
    std::erase_if(staleColliders_, forget);
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    gravity_ = Sane(gravity);
    world_->SetGravity(ToB2(gravity_));
    // Box2D does not wake sleeping bodies when gravity changes, so they would hang where they are.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

b2Body* PhysicsSystem::CreateBody(b2BodyType type, const Object& at) {
    // The order in which Box2D solves contacts depends on the bodies it once held. Starting afresh whenever
    // it is empty keeps one level from changing how the next one plays.
    if (world_->GetBodyCount() == (ground_ ? 1 : 0)) MakeWorld();
    b2BodyDef definition;
    definition.type = type;
    if (IsWithinWorld(at.Position())) definition.position = ToB2(at.Position());
    if (std::isfinite(at.Angle())) definition.angle = Radians(DeltaAngle(0, at.Angle()));
    return world_->CreateBody(&definition);
}

b2Body& PhysicsSystem::Ground() {
    const b2BodyDef definition;
    if (!ground_) ground_ = world_->CreateBody(&definition);
    return *ground_;
}

// Box2D calls this for joints that die with one of their bodies. Position locks carry no user data
// and are passed over.
void PhysicsSystem::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) owner->joint_ = nullptr;
}

b2World& PhysicsSystem::SyncedWorld() {
    const auto syncAll = [](auto& stale) {
        for (const auto& component : std::exchange(stale, {})) {
            if (component) Guarded(component.Get(), [&] { component->Sync(); });
        }
    };
    // Colliders are built on bodies that are in place, and the bodies then weigh their new shapes.
    syncAll(staleBodies_);
    syncAll(staleColliders_);
    syncAll(staleBodies_);
    return *world_;
}

void PhysicsSystem::StepPhysics() {
    b2World& world = SyncedWorld();
    for (Joint* joint : joints_) joint->Sync();

    const std::vector<Ref<Rigidbody>> moving = std::exchange(moving_, {});
    for (const Ref<Rigidbody>& body : moving) {
        if (body) body->BeginMove();
    }
    world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (const Ref<Rigidbody>& body : moving) {
        if (body) body->EndMove();
    }
    // EndMove must run first, since it sets the final kinematic poses and the wasAwake_ flag read
    // here.
    WriteBack();

    // Writing poses can mark kinematic bodies further down the tree stale, and the trigger scan
    // needs them in place.
    SyncedWorld();
    for (Collider* trigger : triggers_) contacts_.ScanTrigger(*trigger);
    contacts_.Deliver();
    BreakOverloadedJoints();
}

void PhysicsSystem::WriteBack() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // This also skips the ground, which has no Rigidbody behind its user data.
        if (body->GetType() == b2_staticBody) continue;
        Rigidbody& owner = *reinterpret_cast<Rigidbody*>(body->GetUserData().pointer);
        const bool moved = body->GetType() == b2_dynamicBody
                               ? body->IsAwake()
                               : body->GetLinearVelocity() != b2Vec2_zero || body->GetAngularVelocity() != 0;
        // A body also moves in the step that puts it to sleep.
        if (std::exchange(owner.wasAwake_, moved) || moved) WritePose(owner);
        // Sleep also clears the velocities, so a body out of range stays put until something wakes
        // it.
        if (!IsWithinWorld(FromB2(body->GetPosition()))) body->SetAwake(false);
    }
    // WritePose can append to dragged_ through OnPoseChanged, so the size is read anew each round
    // and no iterator is held.
    for (size_t i = 0; i < dragged_.size(); ++i) WritePose(*dragged_[i]);
    dragged_.clear();
}

void PhysicsSystem::WritePose(Rigidbody& body) {
    writing_ = &body;
    body.Owner().SetPose(FromB2(body.body_->GetPosition()), Degrees(body.body_->GetAngle()));
    writing_ = nullptr;
}

void PhysicsSystem::BreakOverloadedJoints() {
    // Gathered first, because disabling a joint may change joints_ during the walk.
    std::vector<Joint*> broken;
    for (Joint* joint : joints_) {
        if (joint->IsOverloaded()) broken.push_back(joint);
    }
    for (Joint* joint : broken) {
        joint->SetEnabled(false);
        Guarded(joint, [&] { joint->onBreak(); });
    }
}

}  // namespace bw
