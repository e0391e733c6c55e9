#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics_material.h"

class b2Body;
class b2Joint;

namespace bw {

class PhysicsSystem;

/// Dynamic bodies are moved by forces and contacts, kinematic ones only by code, static ones stand still.
BW_ENUM(BodyType, Dynamic, Kinematic, Static);

/// Lets physics move an object, with the colliders on it and below it as its shape.
///
/// The object's pose is the body's: every step writes it, and setting it places the body there without
/// sweeping. Hiding the object stops the body. A value that is not a finite number is a Fault.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;
    static void Describe(Schema<Rigidbody>& s);

    BodyType GetBodyType() const { return type_; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    /// True makes it kinematic, false dynamic. The velocity is kept.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// While off, the body and its colliders are out of the world: no motion, contacts, queries or presses.
    bool IsSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    /// Kilograms, whatever the colliders' size.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Roughly the share of its speed that the body loses per second.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    bool FreezesRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// Holds the body still along the world's axes.
    void SetFreezePosition(bool x, bool y);
    /// A bullet is swept against other dynamic bodies too, so that it cannot pass through them.
    void SetBullet(bool bullet);

    /// The surface of those of its colliders that have none of their own.
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Sets both velocities to zero.
    void Stop();

    // These move only a simulated dynamic body. A force or torque acts during the next step, an impulse at
    // once.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    void AddAngularImpulse(float impulse);

    /// Sweeps the body there during the next step, pushing and carrying what it touches; afterwards it has
    /// its former velocity again. The last call before a step counts.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    /// A body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsSystem;

    void EnterWorld();
    void LeaveWorld();
    void RefreshColliders();
    void ApplySettings();
    void ApplyMass();
    void ApplyPositionLock();
    void MarkStale();
    void Sync();
    void BeginMove();
    void EndMove();

    BodyType type_ = BodyType::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool bullet_ = false;
    PhysicsMaterial material_;

    /// The velocities that the body goes on with once it is in the world, or once its move is over.
    Vec2 velocity_;
    float angularVelocity_ = 0;
    std::optional<Vec2> targetPosition_;
    std::optional<float> targetAngle_;

    PhysicsSystem* system_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* positionLock_ = nullptr;
    bool stale_ = false;
    bool poseStale_ = false;
    bool isSweeping_ = false;
    bool wasAwake_ = false;
};

}  // namespace bw
