#pragma once

#include "engine/gameplay.h"
#include "engine/render/material.h"
#include "pinpull/liquid/metaball_particle.h"

namespace bw {

/// - ParticleSystem: the drops well up at the emitter.
/// - FillerCollider: a ColliderFiller lays them out.
BW_ENUM(EmissionType, ParticleSystem, FillerCollider);
/// Which parameters of the liquid's material an emitter sets.
BW_ENUM(RunnelStyle, None, Regular, Toon, Refracting);

/// A body of water or lava. It borrows a fixed set of drops from a pool while it is shown.
class Runnel_Spawner : public Component {
public:
    /// The oldest emitter that still exists.
    static inline Ref<Runnel_Spawner> instance;

    int id = 0;                  ///< Which of the pool's sets it takes; the level map numbers them.
    bool isMagma = false;        ///< Also set by "Magma" in the object's name.
    bool separatedRock = false;  ///< Only the drops that meet the other liquid, or a rock, harden.
    int DropCount = 100;

    // Pouring.
    EmissionType RunnelEmissionType = EmissionType::ParticleSystem;
    bool SimulateOnAwake = true;
    bool Loop = true;                     ///< Drops that come back are poured again.
    float DelayBetweenParticles = 0.05f;  ///< 0 pours within the call, with `initSpeed`.
    Vec2 initSpeed;
    float Speed = 0;  ///< Along the object's down direction.

    // The drops.
    bool DynamicChanges = true;  ///< Applies these to every drop that is poured.
    float size = 0.45f;          ///< Their scale.
    float ColliderSize = 1.5f;   ///< Their radius before that scale.
    /// The share by which their radii differ either way. Equal drops lock into a lattice that keeps a heap
    /// standing; unequal ones level out.
    float SizeSpread = 0;
    std::optional<PhysicsMaterial> PhysicMat;
    float LinearDrag = 0;
    float AngularDrag = 0;
    float GravityScale = 1;
    bool FreezeRotation = false;
    Vec2 SpeedLimiterX{-300, 300};
    Vec2 SpeedLimiterY{-300, 300};
    float LifeTime = 5;

    // The look.
    RunnelStyle RunnelType = RunnelStyle::None;
    Material WaterMaterial;
    Color FillColor = Color::Hex(0x0070ff);
    Color StrokeColor = kUsualStroke;
    int ColorScheme = 1;
    float AlphaCutOff = 0.2f;
    float AlphaStroke = 0.2f;
    float Intensity = 0.5f;
    float Distortion = 0.5f;
    float DistortionSpeed = 0.5f;

    // Watching a shape fill up.
    Ref<Collider> ShapeFillCollider2D;
    float ShapeFillAccuracy = 1;  ///< The share of the drops that fills it.
    Event<> OnValidateShapeFill;

    Event<> OnSpawnerAboutStart;
    Event<> OnSpawnerAboutEnd;
    Event<> OnSpawnerEmitingParticle;

    bool isRock = false;
    int DropsUsed = 0;

    static void Describe(Schema<Runnel_Spawner>& s);
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    virtual bool EmitsLava() const;
    bool IsSpawning() const { return isSpawning_; }
    const List<Ref<MetaballParticleClass>>& Drops() const { return drops_; }

    /// Takes its drops from the pool, all hidden.
    void SetupParticles();
    /// Pours every free drop.
    void Spawn();
    /// The same at a point of the world, after that many seconds.
    void SpawnAt(Vec2 pos, float delay = 0);
    /// Pours within the call, all from one point.
    void SpawnAll();
    /// Puts one of its drops into the level.
    void Place(MetaballParticleClass& drop, Vec2 pos);
    void StopSpawning();
    /// Takes every drop back.
    void Restore();
    static void RunSpawner() { instance->Spawn(); }
    static void StopSpawner() { instance->Restore(); }

    /// Within a second, every drop that is out has hardened.
    void MakeRock();

    void StartCheckingFillShape();
    /// Ends the check shortly, and allows another.
    void RestoreCheckingFillShape();

    // The three styles' parameters of `WaterMaterial`.
    void SetRegularWaterparams(float alphaCutoff, float multiplier);
    void SetToonWaterparams(Color fill, Color stroke, float alphaCutoff, float alphaStroke);
    void SetRefractingWaterparams(float intensity, float mag, float speed);

private:
    static constexpr Color kUsualStroke = Color::Hex(0x049cff);

    Sequence DoOpen();
    Sequence DoPour(Vec2 pos, float delay);
    Sequence UpdateQuietParticleProperties();
    Sequence CheckOnFill(Ref<Collider> shape, float accuracy);
    Sequence DoRestoreChecking();
    void ApplyProperties(MetaballParticleClass& drop);
    void ApplyStyle();
    void ApplyStroke();

    List<Ref<MetaballParticleClass>> drops_;
    SequenceHandle pouring_;
    SequenceHandle fillCheck_;
    Color lastStrokeColor_ = kUsualStroke;
    bool isSpawning_ = false;
    bool isFillComplete_ = false;
};

/// An emitter that ignores its name and appears without a sound.
class Magma2D_Spawner : public Runnel_Spawner {
public:
    static inline Ref<Magma2D_Spawner> instance;

    void OnCreate() override;
    bool EmitsLava() const override { return isMagma; }
};

}  // namespace bw
