#pragma once

#include "engine/content/prefab.h"
#include "engine/gameplay.h"
#include "engine/physics/physics.h"

namespace bw {

class Runnel_Spawner;
class SpriteRenderer;

/// One drop of water or lava. It lasts until it turns to rock or its emitter takes it back.
class MetaballParticleClass : public Component {
public:
    bool isMagma = false;
    Ref<SpriteRenderer> lightSR;  ///< A lava drop's glow.
    Prefab emberTemplate;         ///< Some lava drops get one of these,
    Prefab bubbleTemplate;        ///< and some water drops one of these.
    float endSize = 1;            ///< The scale that `ScaleDownPerform` heads for.

    // Set by the emitter.
    Ref<Runnel_Spawner> SpawnerParent;
    float LifeTime = -1;
    Vec2 Velocity_Limiter_X;  ///< The least and the greatest.
    Vec2 Velocity_Limiter_Y;

    static void Describe(Schema<MetaballParticleClass>& s);
    void Start() override;
    void Update() override;
    void OnDisable() override { CancelCalls(); }
    void OnCollisionEnter(const Collision& collision) override;

    /// In use. A drop that has turned to rock is hidden but still in use, so that it is not poured again.
    bool Active() const { return active_; }
    void SetActive(bool active);
    /// After that much game time the drop vanishes, and more often than not leaves a rock.
    void BecomeRock(float time);

    void VelocityLimiter();
    /// Starts the shrinking and takes its first step.
    void ScaleItDown();
    /// One frame's shrinking toward `endSize`, paced by the time kept in `delta_` against `LifeTime`.
    void ScaleDownPerform();

private:
    void OnChanged();
    void DoRock();
    void Harden(bool alone);
    void Melt(Object& coin);
    void Splash();

    Ref<Object> ornament_;   ///< Its embers or bubbles.
    double wakeUpTime_ = 0;  ///< When it was last put to use.
    float delta_ = 0;        ///< Restarts with every use and every return.
    bool scaleDownIsPerforming_ = false;
    bool active_ = false;
    bool isRock_ = false;
};

bool IsLavaDrop(const Object& object);

}  // namespace bw
