/*
 * Emits particles, moves them and draws them. `Begin` only resets the clock and marks the burst
 * and the warming as due; `Animate` then runs `Step`, which moves the living, removes the dead,
 * emits new ones and last of all reports hits. Positions and velocities are kept in world space or
 * in the emitter's own, as `space` says, and `ToSystemSpace` and `Magnification` bring new
 * particles into it. `Draw` applies the emitter's transform only to the local ones.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/particles/silhouette.h"
#include "engine/physics/physics.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

constexpr float kPrewarmStep = 0.1f;
/// How far from a surface a particle is put after a hit, so that its next cast does not begin inside.
constexpr float kSkin = 0.01f;

/// From the unit square to that rectangle.
Affine Spanning(const Rect& rect) {
    // (0, 0) lands on the rectangle's `min` and (1, 1) on its `max`.
    return Affine::FromPose(rect.min, 0, rect.Size());
}

}  // namespace

BW_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
    using P = ParticleSystem;
    s.Inherit<Drawable>();
    // `Spawn` picks from this list without asking whether it is empty.
    s.Required("sprites", &P::sprites).MinCount(1);
    s.Optional("playOnShow", &P::playOnShow);
    s.Optional("loop", &P::loop);
    s.Optional("prewarm", &P::prewarm);
    s.Optional("realTime", &P::realTime);
    s.Optional("duration", &P::duration).Min(0.01f);
    s.Optional("delay", &P::delay).Min(0);
    s.Optional("rate", &P::rate).Min(0);
    s.Optional("burst", &P::burst).Min(0);
    s.Optional("maxParticles", &P::maxParticles).Min(1);
    s.Optional("shape", &P::shape);
    s.Optional("radius", &P::radius).Min(0);
    s.Optional("area", &P::area);
    s.Optional("shapeSprite", &P::shapeSprite);
    s.Optional("direction", &P::direction);
    s.Optional("spread", &P::spread).Range(0, 360);
    s.Optional("outward", &P::outward);
    s.Optional("space", &P::space);
    s.Optional("lifetime", &P::lifetime);
    s.Optional("speed", &P::speed);
    s.Optional("size", &P::size);
    s.Optional("angle", &P::angle);
    s.Optional("spin", &P::spin);
    s.Optional("flutter", &P::flutter);
    s.Optional("alignToMotion", &P::alignToMotion);
    s.Optional("gravity", &P::gravity);
    s.Optional("drag", &P::drag).Min(0);
    s.Optional("colors", &P::colors);
    s.Optional("sizeOverLife", &P::sizeOverLife);
    s.Optional("alphaOverLife", &P::alphaOverLife);
    s.Optional("colorOverLife", &P::colorOverLife);
    s.Optional("collides", &P::collides);
    s.Optional("collidesWith", &P::collidesWith);
    s.Optional("collisionRadius", &P::collisionRadius).Min(0.001f);
    s.Optional("bounce", &P::bounce).Range(0, 1);
    s.Optional("dampen", &P::dampen).Range(0, 1);
    s.Optional("lifetimeLoss", &P::lifetimeLoss).Range(0, 1);
    s.Optional("onFinished", &P::onFinished);
    s.Method("Play", &P::Play);
    s.Method("Stop", &P::Stop);
    s.Method("Clear", &P::Clear);
}

void ParticleSystem::OnLoad() {
    // `Draw` divides by the lifetime. Both ends are checked, as the pair may be written with the
    // higher number first.
    if (std::min(lifetime.low, lifetime.high) <= 0) throw Fault("'lifetime' must be more than 0");
    // `Fly` hands particle positions to the physics as world points, which local ones are not.
    if (collides && space != ParticleSpace::World) throw Fault("particles collide only in World space");
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Add(*this);
    if (playOnShow) Begin();
}

void ParticleSystem::OnDisable() {
    AnimationSystem::Remove(*this);
    emitting_ = false;
    // The particles vanish at once here, and `onFinished` is not called.
    particles_.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        // A loop that is already running goes on undisturbed. A single run starts afresh, and its
        // earlier particles live on beside the new ones.
        if (!system->IsLive() || (system->loop && system->emitting_)) continue;
        system->Begin();
        // Without a delay, the burst is there at once rather than after the next `Animate`.
        system->Emit(0);
    }
}

// Particles already born live out their lives; `Clear` removes them but lets emission go on.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->particles_.clear();
}

void ParticleSystem::SetShape(const SpriteRenderer& picture) {
    Rect rect = picture.LocalBounds();
    // Swapped ends give the rectangle a negative size, so `Spanning` mirrors the shape just as the
    // picture is mirrored.
    if (picture.flipX) std::swap(rect.min.x, rect.max.x);
    if (picture.flipY) std::swap(rect.min.y, rect.max.y);
    shape = EmitterShape::Sprite;
    shapeSprite = picture.sprite;
    // Fixed in the world at this moment: the shape does not follow the picture if that moves
    // later.
    placedShape_ = picture.Owner().ToWorld() * Spanning(rect);
}

List<Vec2> ParticleSystem::ParticlePositions() const {
    const Affine toWorld = space == ParticleSpace::Local ? Owner().ToWorld() : Affine();
    List<Vec2> positions;
    for (const Particle& particle : particles_) positions.push_back(toWorld.Point(particle.position));
    return positions;
}

void ParticleSystem::Begin() {
    // Colliding particles report hits to other components, so only they take their seed from
    // `Random()`; the rest leave that stream as it was.
    random_ = RandomStream((collides ? Random() : CosmeticRandom()).Next());
    // The clock starts below 0 and nothing is emitted until it gets there, which is the whole of
    // the delay.
    clock_ = -delay;
    owed_ = 0;
    emitting_ = burstDue_ = true;
    warmingDue_ = prewarm;
}

void ParticleSystem::Animate(float seconds) {
    if (!IsPlaying()) return;
    if (std::exchange(warmingDue_, false)) {
        // Runs until the longest life has been covered: a `lifetime.high` of 0.25 takes three
        // steps, at 0, 0.1 and 0.2.
        for (float time = 0; time < lifetime.high; time += kPrewarmStep) Step(kPrewarmStep);
    }
    if (seconds > 0) Step(seconds);
    // Asks again whether the system is live, since the callbacks in `Step` may have changed that.
    if (!IsPlaying() && IsLive()) onFinished();
}

void ParticleSystem::Step(float seconds) {
    const Vec2 fall{0, -gravity * Magnification() * seconds};
    // An exponential slows by the same amount however the time is cut up: two half steps multiply
    // to one whole step.
    const float slowing = std::exp(-drag * seconds);
    List<Ref<Object>> struck;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity = particle.velocity * slowing + fall;
        if (!collides) {
            particle.position += particle.velocity * seconds;
        } else if (const Ref<Object> object = Fly(particle, seconds); object && !struck.Contains(object)) {
            struck.push_back(object);
        }
    }
    // The dead go before `Emit`, so that their places under `maxParticles` are free for new ones.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    Emit(seconds);

    // Callbacks wait until the loop over the particles is done, because they may call `Clear` or
    // `Play`, which change that list.
    for (Object* object : struck) {
        Notify(Owner(), [&](Component& component) { component.OnParticleHit(*object); });
        Notify(*object, [&](Component& component) { component.OnParticleHit(Owner()); });
    }
}

void ParticleSystem::Emit(float seconds) {
    clock_ += seconds;
    if (!emitting_ || clock_ < 0) return;
    if (std::exchange(burstDue_, false)) Spawn(burst);
    // The fraction is carried over: a rate of 25 with steps of 0.1 owes 2.5, so 2 are born and 0.5
    // stays, and the next step gives 3.
    owed_ += rate * seconds;
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    Spawn(count);

    // A single burst has nothing to wait for.
    if (!loop && (rate == 0 || clock_ >= duration)) emitting_ = false;
    if (loop && clock_ >= duration) {
        // Keeps what ran over, so that loops do not drift: with a duration of 1, a clock of 1.05
        // goes on from 0.05. The next burst comes with the next `Emit`.
        clock_ -= duration;
        burstDue_ = true;
    }
}

void ParticleSystem::Spawn(int count) {
    // Particles beyond the limit are dropped, not owed for later.
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    const Affine toSystem = ToSystemSpace();
    const float magnification = Magnification();
    const Affine fromShape = ShapeToSystemSpace();
    // A picture's shape is drawn in the unit square, whose middle is (0.5, 0.5); the other shapes
    // lie around the origin.
    const Vec2 middle = fromShape.Point(shape == EmitterShape::Sprite ? Vec2(0.5f, 0.5f) : Vec2());
    for (int i = 0; i < count; ++i) {
        Particle particle{.position = fromShape.Point(PointInShape())};
        // The spread is centred on the direction: 90 with a spread of 40 gives 70 to 110 degrees
        // before the emitter's own turn.
        Vec2 heading = toSystem.Direction(Rotated({1, 0}, direction + spread * (random_.Value() - 0.5f)));
        // A particle born exactly in the middle has no way outward and keeps the drawn heading.
        if (outward && particle.position != middle) heading = particle.position - middle;
        // Only the angle of the heading is used, so the emitter's scale enters the speed once,
        // through `magnification`.
        particle.velocity = Rotated({speed.Draw(random_) * magnification, 0}, AngleOf(heading));
        particle.lifetime = lifetime.Draw(random_);
        particle.size = size.Draw(random_) * magnification;
        particle.angle = angle.Draw(random_);
        particle.spin = spin.Draw(random_);
        particle.flutter = flutter.Draw(random_);
        if (!colors.empty()) particle.color = random_.Pick(colors);
        particle.sprite = random_.Pick(sprites);
        particles_.push_back(particle);
    }
}

// Gives emitter units for a circle, ring or box, but a point in the unit square for a picture.
// `ShapeToSystemSpace` must match that choice.
Vec2 ParticleSystem::PointInShape() {
    switch (shape) {
        case EmitterShape::Circle: return random_.InsideUnitCircle() * radius;
        case EmitterShape::Ring: return Rotated({radius, 0}, random_.Range(0.f, 360.f));
        case EmitterShape::Box: return (Vec2{random_.Value(), random_.Value()} - 0.5f) * area;
        case EmitterShape::Sprite: return PointInSilhouette(shapeSprite, random_);
    }
    return {};
}

Ref<Object> ParticleSystem::Fly(Particle& particle, float seconds) const {
    const Vec2 path = particle.velocity * seconds;
    // Sweeps the whole path of the step, so that a fast particle does not jump over a thin
    // collider.
    const RaycastHit hit = Physics::CircleCast(particle.position, collisionRadius * Magnification(), path,
                                               Length(path), QueryFilter(collidesWith).WithoutTriggers());
    // Something that has walked into a particle is struck too, but must not hold it fast.
    if (!hit || hit.distance == 0) {
        particle.position += path;
    } else {
        // The particle stops at the surface, and the rest of this step's path is given up.
        particle.position += Normalized(path) * hit.distance + hit.normal * kSkin;
        // Takes away the speed into the surface and gives back `bounce` of it: (3, -4) on a floor
        // with a bounce of 0.5 becomes (3, 2).
        particle.velocity -= hit.normal * (Dot(particle.velocity, hit.normal) * (1 + bounce));
        particle.velocity *= 1 - dampen;
    }
    if (!hit) return {};
    // With a loss of 1 the particle reaches its lifetime here and is removed in this same `Step`.
    particle.age += particle.lifetime * lifetimeLoss;
    return hit.collider->Owner();
}

Affine ParticleSystem::ToSystemSpace() const {
    return space == ParticleSpace::World ? Owner().ToWorld() : Affine();
}

Affine ParticleSystem::ShapeToSystemSpace() const {
    if (shape != EmitterShape::Sprite) return ToSystemSpace();
    if (!placedShape_) return ToSystemSpace() * Spanning(shapeSprite.AroundPivot(shapeSprite.Size()));
    // The placed shape is in world space, so local particles need it brought back through the
    // emitter's inverse.
    return space == ParticleSpace::World ? *placedShape_ : Owner().ToWorld().Inverse() * *placedShape_;
}

float ParticleSystem::Magnification() const {
    // This is 1 in local space, where the emitter's scale is applied by the transform in `Draw`;
    // counting it here too would double it.
    return Length(ToSystemSpace().x);
}

// Every size that a particle can take, in the steps that pictures are made in, at the emitter.
void ParticleSystem::DrawEverySize(Painter& painter) const {
    constexpr int kSamples = 16;
    constexpr float kStep = 1.41421356f;
    float least = sizeOverLife.At(0), most = least;
    for (int i = 1; i <= kSamples; ++i) {
        const float value = sizeOverLife.At(static_cast<float>(i) / kSamples);
        least = std::min(least, value);
        most = std::max(most, value);
    }
    const float largest = size.high * most;
    // The floor lets the loop below end: a size of 0 would stay 0 however often it is multiplied.
    const float smallest = std::max(size.low * least, largest / 64);
    if (largest <= 0) return;
    const Affine at = painter.Transform();
    for (const Sprite& sprite : sprites) {
        if (!sprite) continue;
        // From 1 to 3 this draws 1, 1.41, 2, 2.83 and then exactly 3.
        for (float shown = smallest;; shown = std::min(shown * kStep, largest)) {
            const float scale = shown / sprite.Size().x;
            painter.SetTransform(at * Affine::FromPose({}, 0, {scale, scale}));
            painter.DrawSprite(sprite);
            if (shown >= largest) break;
        }
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    if (painter.LooksAhead()) return DrawEverySize(painter);
    const Affine toWorld = space == ParticleSpace::Local ? painter.Transform() : Affine();
    for (const Particle& particle : particles_) {
        if (!particle.sprite) continue;
        // Stays below 1, as `Step` removes particles that have reached their lifetime.
        const float life = particle.age / particle.lifetime;
        // `size` is the width to be shown: a size of 2 for a sprite 4 wide gives a scale of 0.5.
        const float scale = particle.size * sizeOverLife.At(life) / particle.sprite.Size().x;
        // Squeezes the height through 0 to its mirror image and back, `flutter` times a second, so
        // the flat picture seems to tumble.
        const float turned = std::cos(2 * kPi * particle.flutter * particle.age);
        const float heading = alignToMotion ? AngleOf(particle.velocity) : 0;
        Color tint = color * particle.color * colorOverLife.At(life);
        tint.a *= Clamp01(alphaOverLife.At(life));
        painter.SetTransform(
            toWorld * Affine::FromPose(particle.position, particle.angle + heading, {scale, scale * turned}));
        painter.DrawSprite(particle.sprite, tint);
    }
}

}  // namespace bw
