#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace bw {

/// Ties the Rigidbody of its object to another one, or to the world. It holds while it is enabled and both
/// bodies are simulated.
class Joint : public Component {
public:
    Event<> onBreak;

    ~Joint() override;
    static void Describe(Schema<Joint>& s);

    /// Empty when it is tied to the world.
    Ref<Rigidbody> ConnectedBody() const { return connectedBody_; }
    void SetConnectedBody(Rigidbody* body);
    /// In its object's space.
    void SetAnchor(Vec2 anchor);
    /// In the connected object's space, or in the world without one. When not given, a hinge takes the place
    /// where its own anchor is, and a distance joint the connected object's origin.
    void SetConnectedAnchor(std::optional<Vec2> anchor);
    /// A greater force disables the joint and raises `onBreak`.
    void SetBreakForce(std::optional<float> force) { breakForce_ = force; }

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    struct Ends {
        b2Body& connected;
        b2Body& own;
        std::optional<Vec2> connectedAnchor;  ///< In the world, like `ownAnchor`.
        Vec2 ownAnchor;
        bool collide;
    };

    virtual b2Joint* Create(const Ends& ends) = 0;
    /// Has the joint made anew before the next step.
    void Release();
    Vec2 WorldAnchor() const { return Owner().ToWorld().Point(anchor_); }
    std::optional<Vec2> WorldConnectedAnchor() const;

private:
    friend class PhysicsSystem;

    void Sync();
    bool IsOverloaded() const;

    Ref<Rigidbody> connectedBody_;
    Vec2 anchor_;
    std::optional<Vec2> connectedAnchor_;
    std::optional<float> breakForce_;
    bool collideConnected_ = false;

    PhysicsSystem* system_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool tiedToBody_ = false;  ///< Tells a partner that was destroyed from a joint to the world.
};

/// Lets two bodies turn about a shared point.
class HingeJoint : public Joint {
public:
    static void Describe(Schema<HingeJoint>& s);
    void OnLoad() override;

    /// The least and the greatest turn from the pose in which it was tied, in degrees.
    void SetLimits(std::optional<Vec2> limits);
    /// Drives the turn at that many degrees per second, with at most that torque; 0 torque turns it off.
    void SetMotor(float speed, float maxTorque);

private:
    b2Joint* Create(const Ends& ends) override;

    std::optional<Vec2> limits_;
    float motorSpeed_ = 0;
    float motorTorque_ = 0;
};

/// Keeps two anchors a distance apart: a rod, or with `maxDistanceOnly` a string.
class DistanceJoint : public Joint {
public:
    static void Describe(Schema<DistanceJoint>& s);

    /// Unless it was given, how far apart the anchors were when the joint was tied, or are now before that.
    float GetDistance() const;
    void SetDistance(float distance);
    void SetMaxDistanceOnly(bool slack);

private:
    b2Joint* Create(const Ends& ends) override;
    Vec2 FarEnd() const;

    std::optional<float> distance_;
    bool maxDistanceOnly_ = false;
};

}  // namespace bw
