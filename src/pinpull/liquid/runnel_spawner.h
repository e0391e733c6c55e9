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

/// Carries the emitter's object, and a second one only for a collision.
using RunnelEvents = Event<Ref<Object>, Ref<Object>>;

/// A body of water or lava. It borrows a fixed set of drops from a pool while it is shown.
class Runnel_Spawner : public Component {
public:
    /// The oldest emitter that still exists.
    static inline Ref<Runnel_Spawner> instance;

    int id = 0;                  ///< Which of the pool's sets it takes; the level map numbers them.
    bool isMagma = false;        ///< Also set by "Magma" in the object's name.
    bool separatedRock = false;  ///< Only the drops that meet the other liquid, or a rock, harden.
    /// The liquid's budget in one level: what the physics steps in time.
    static constexpr int kMostDrops = 600;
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
    Ref<Object> DropObject;  ///< The check counts what is on this one's layer; without it, on the drops'.

    RunnelEvents OnValidateShapeFill;
    RunnelEvents OnSpawnerAboutStart;
    RunnelEvents OnSpawnerAboutEnd;
    RunnelEvents OnSpawnerEmitingParticle;
    RunnelEvents OnDropCollision;  ///< Drops do not raise it by themselves: there are too many contacts.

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

    int AllBallsCount() const { return drops_.Count(); }
    Material GetCurrentMaterial() const { return WaterMaterial; }

    /// Takes its drops from the pool, all hidden.
    void SetupParticles();
    /// Pours every free drop.
    void Spawn() { Spawn(AllBallsCount()); }
    /// The same, except that an instant emitter without `Loop` stops at `count`.
    void Spawn(int count);
    /// Pours every free drop at a point of the world, after that many seconds. `count` is only logged.
    void Spawn(int count, Vec2 pos, float delay = 0, bool waitBetweenDropSpawn = false);
    void SpawnAll() { SpawnAllParticles(initSpeed, AllBallsCount()); }
    /// Pours within the call, all from the emitter's place. `initSpeed` replaces a `velocity` of zero, and
    /// any with `DynamicChanges`. `Loop` or a negative `count` lifts the limit.
    void SpawnAllParticles(Vec2 velocity, int count);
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

    void InvokeOnShapeFill(Ref<Object> obj, Ref<Object> results) { OnValidateShapeFill(obj, results); }
    void InvokeOnSpawnerStart(Ref<Object> obj) { OnSpawnerAboutStart(obj, {}); }
    void InvokeOnSpawnerEnd(Ref<Object> obj) { OnSpawnerAboutEnd(obj, {}); }
    void InvokeOnSpawnerEmittinEachParticle(Ref<Object> obj) { OnSpawnerEmitingParticle(obj, {}); }
    void InvokeOnDropCollision(Ref<Object> drop, Ref<Object> other) { OnDropCollision(drop, other); }

    // The three styles' parameters of `WaterMaterial`.
    void SetRegularWaterparams(float alphaCutoff, float multiplier);
    void SetToonWaterparams(Color fill, Color stroke, float alphaCutoff, float alphaStroke);
    void SetRefractingWaterparams(float intensity, float mag, float speed);

private:
    static constexpr Color kUsualStroke = Color::Hex(0x049cff);

    Sequence DoOpen();
    Sequence DoPour(Vec2 pos, float delay, bool waitBetweenDropSpawn);
    Sequence UpdateQuietParticleProperties();
    Sequence CheckOnFill(Ref<Collider> shape, float accuracy);
    Sequence DoRestoreChecking();
    void ApplyProperties(MetaballParticleClass& drop);
    void ApplyStyle();
    /// Switches the material to that style, and tells whether there is a material.
    bool SelectStyle(RunnelStyle style);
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
