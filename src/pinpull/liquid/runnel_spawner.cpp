/*
 * Takes an emitter's drops from a pool, puts them into the level and hides them again. OnCreate
 * must settle `isMagma` before OnEnable calls SetupParticles, because it decides which pool is
 * used. Start then either pours or keeps refreshing the drops' properties. Both ways of pouring,
 * DoPour over time and SpawnAllParticles within the call, go through Place, which shows a drop.
 * They share `isSpawning_`, which stays up after a pour has ended and blocks the next timed one
 * until StopSpawning or Restore lowers it.
 */
#include "pinpull/liquid/runnel_spawner.h"

#include "engine/render/drawable.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/pools/liquid_spawners.h"

namespace bw {
namespace {

constexpr float kClusterRadius = 0.2f;
constexpr float kFirstRockDelay = 0.1f;
constexpr float kLastRockDelay = 1;

}  // namespace

void Runnel_Spawner::OnCreate() {
    if (!instance) instance = this;
    isMagma = EmitsLava();
    if (isMagma) SoundManager::Instance->PlaySFX(SFX::lavaAppear);
}

// Fills this class's own `instance`, which hides the base's. The base's is left alone here, and
// that is the one RunSpawner and StopSpawner use.
void Magma2D_Spawner::OnCreate() {
    if (!instance) instance = this;
}

// Looks at the name itself, because PinPullMap::Init asks this of the layout's emitters and must
// not depend on OnCreate having run there.
bool Runnel_Spawner::EmitsLava() const {
    return isMagma || Owner().name.find("Magma") != std::string::npos;
}

void Runnel_Spawner::OnEnable() {
    SetupParticles();
    // The regular look is set whatever `RunnelType` says. ApplyStyle switches to another style
    // later, and for None it changes nothing.
    SetRegularWaterparams(AlphaCutOff, AlphaStroke);
    SoundManager::Instance->PlayLavaSource();
}

void Runnel_Spawner::OnDisable() {
    // Has to come before the list is cleared, since it walks the list to hide the drops.
    Restore();
    // The next attempt's emitter takes over the same drops.
    drops_.clear();
    if (SoundManager::Instance) SoundManager::Instance->StopLava();
}

void Runnel_Spawner::Start() {
    StartSequence(DoOpen());
}

Sequence Runnel_Spawner::DoOpen() {
    co_await EndOfFrame();
    const bool pours = SimulateOnAwake && RunnelEmissionType == EmissionType::ParticleSystem;
    // Also lowers `isSpawning_`; otherwise a pour begun before this point would make the Spawn
    // below return at once.
    if (pours) Restore();
    co_await EndOfFrame();
    if (pours) {
        Spawn();
    } else {
        // Does not return: an emitter that does not pour by itself stays in this loop.
        co_await UpdateQuietParticleProperties();
    }
}

void Runnel_Spawner::SetupParticles() {
    drops_.clear();
    const Ref<Spawner> pool =
        isMagma ? Ref<Spawner>(MagmaSpawner::Instance) : Ref<Spawner>(WaterSpawner::Instance);
    // Without a pool the loop does not run and the emitter is left with no drops.
    for (int i = 0; pool && i < DropCount; ++i) {
        const Ref<Object> object = pool->GetAt(i, id);
        // Nothing else would undo what an earlier level's emitter has set.
        if (!DynamicChanges) pool->Renew(*object, id);
        MetaballParticleClass& drop = *drops_.emplace_back(object->GetComponent<MetaballParticleClass>());
        drop.SpawnerParent = nullptr;
        drop.SetActive(false);
        drop.SpawnerParent = this;
        object->SetLocalScale(size);
        object->GetComponent<Drawable>()->color = FillColor;
    }
    if (RunnelEmissionType == EmissionType::ParticleSystem) DropsUsed = 0;
}

void Runnel_Spawner::Spawn(int count) {
    if (DelayBetweenParticles == 0) return SpawnAllParticles(initSpeed, count);
    Spawn(count, Position());
}

void Runnel_Spawner::Spawn(int count, Vec2 pos, float delay, bool waitBetweenDropSpawn) {
    Log("SPAWN ({:.2f}, {:.2f}, 0.00) {} {}", pos.x, pos.y, count, isSpawning_ ? "True" : "False");
    if (isSpawning_) return;
    if (RunnelEmissionType == EmissionType::FillerCollider) {
        return LogError(
            "You're trying spawn particles in a Filler type. You should create a water spawner instead");
    }
    isSpawning_ = true;
    pouring_ = StartSequence(DoPour(pos, delay, waitBetweenDropSpawn));
}

Sequence Runnel_Spawner::DoPour(Vec2 pos, float delay, bool waitBetweenDropSpawn) {
    co_await Seconds(delay);
    InvokeOnSpawnerStart(Owner());
    for (int poured = 0;;) {
        // The flag is tested for each drop because a listener of the emission event may call
        // StopSpawning in the middle of a pass.
        for (int i = 0; i < drops_.Count() && isSpawning_; ++i) {
            if (!drops_[i]) {
                LogError("NULL AT :{}", i);
                co_return;
            }
            MetaballParticleClass& drop = *drops_[i];
            if (drop.Active()) continue;
            Place(drop, pos + Random().InsideUnitCircle() * kClusterRadius);
            // At an angle of 0, a Speed of 3 gives (0, -3); turned by half a circle, the emitter
            // throws upwards.
            drop.GetComponent<Rigidbody>()->SetVelocity(Rotated({0, -Speed}, Owner().LocalAngle()));
            ++DropsUsed;
            ++poured;
            // Without this wait, one pass puts out all free drops in the same frame.
            if (waitBetweenDropSpawn) co_await Seconds(DelayBetweenParticles);
            InvokeOnSpawnerEmittinEachParticle(Owner());
        }
        co_await NextFrame();
        // A round ends once DropCount drops have been poured, over as many frames as that takes.
        // If 40 of 100 are already out, the first pass pours 60 and the round stays open until 40
        // more have come back and been poured.
        if (poured < DropCount) continue;
        poured = 0;
        InvokeOnSpawnerEnd(Owner());
        if (!Loop) co_return;
    }
}

// Does not ask `isSpawning_`, so it can be called again, but raises it and thereby blocks a later
// timed Spawn. With a count of 2 and no `Loop`, two drops are placed and the third free one ends
// the call.
void Runnel_Spawner::SpawnAllParticles(Vec2 velocity, int count) {
    isSpawning_ = true;
    if (DynamicChanges || velocity == Vec2()) velocity = initSpeed;
    for (const Ref<MetaballParticleClass>& drop : drops_) {
        if (drop->Active()) continue;
        if (!Loop && count-- == 0) return;
        Place(*drop, Position());
        drop->GetComponent<Rigidbody>()->SetVelocity(velocity);
        ++DropsUsed;
    }
}

void Runnel_Spawner::Place(MetaballParticleClass& drop, Vec2 pos) {
    drop.isMagma = isMagma;
    drop.LifeTime = LifeTime > 0 ? LifeTime : -1;
    drop.SetPosition(pos);
    // Must precede SetActive(true), because ApplyProperties gives the fill colour only to a drop
    // that is still hidden.
    if (DynamicChanges) {
        ApplyStyle();
        ApplyProperties(drop);
    }
    drop.SetActive(true);
}

void Runnel_Spawner::ApplyProperties(MetaballParticleClass& drop) {
    drop.Owner().SetLocalScale(size);
    drop.Velocity_Limiter_X = SpeedLimiterX;
    drop.Velocity_Limiter_Y = SpeedLimiterY;
    if (!drop.Active()) drop.GetComponent<Drawable>()->color = FillColor;
    Rigidbody& body = *drop.GetComponent<Rigidbody>();
    body.SetDrag(LinearDrag);
    body.SetAngularDrag(AngularDrag);
    body.SetGravityScale(GravityScale);
    body.SetFreezeRotation(FreezeRotation);
    CircleCollider& circle = *drop.GetComponent<CircleCollider>();
    circle.SetMaterial(PhysicMat);
    circle.SetRadius(ColliderSize);
}

// Runs its first pass at once and has no end of its own. It applies the properties whether or not
// `DynamicChanges` is set, to hidden drops and to those that are out.
Sequence Runnel_Spawner::UpdateQuietParticleProperties() {
    for (;; co_await NextFrame()) {
        ApplyStyle();
        for (const Ref<MetaballParticleClass>& drop : drops_) ApplyProperties(*drop);
    }
}

void Runnel_Spawner::StopSpawning() {
    pouring_.Stop();
    isSpawning_ = false;
}

void Runnel_Spawner::Restore() {
    StopSpawning();
    for (const Ref<MetaballParticleClass>& drop : drops_) {
        if (drop && drop->Active()) drop->SetActive(false);
    }
    DropsUsed = 0;
}

void Runnel_Spawner::MakeRock() {
    // A second call changes nothing, so no drop gets a second delay.
    if (std::exchange(isRock, true)) return;
    for (const Ref<MetaballParticleClass>& drop : drops_)
        drop->BecomeRock(Random().Range(kFirstRockDelay, kLastRockDelay));
}

}  // namespace bw
