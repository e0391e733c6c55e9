#pragma once

#include "pinpull/landing_sound.h"

namespace bw {

class Animator;
class Rigidbody;
class SpriteRenderer;

/// A block that burns in lava and, in a tower, breaks when tapped. Far below the camera it is frozen, so that
/// a tall stack does not sway.
class WoodBlock : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<SpriteRenderer> sr;
    List<AudioClip> popSFXs;
    LandingSound landing;

    static void Describe(Schema<WoodBlock>& s);

    /// Breaks it, except in its first second.
    void Destroy();

    void Start() override;
    void FixedUpdate() override;
    void OnPointerPress(const Pointer& pointer) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Sequence DoSettle();
    void Burn();

    bool isActive_ = false;
};

/// A block that nothing breaks. It too is frozen far below the camera.
class RockBlock : public Component {
public:
    Ref<Rigidbody> rb;

    static void Describe(Schema<RockBlock>& s);

    void Start() override;
    void Update() override;

private:
    Sequence DoPlace();

    bool isActive_ = false;
};

/// The landing place under a tower. When the chest enters its trigger, all wood that is left breaks.
class Plane : public Component {
public:
    Ref<Animator> ani;
    AudioClip openSFX;

    static void Describe(Schema<Plane>& s);

    void OnTriggerEnter(Collider& other) override;

private:
    bool isActive_ = false;
};

}  // namespace bw
