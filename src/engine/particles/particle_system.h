#pragma once

#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"
#include "engine/scene/event.h"

namespace bw {

class SpriteRenderer;

/// Emits, moves and draws small pictures; docs/particles.md explains the fields. Lengths are in the object's
/// own units. Hiding the object stops and clears it.
class ParticleSystem : public Drawable, public Animated {
public:
    List<Sprite> sprites;
    bool playOnShow = true;
    bool loop = false;
    bool prewarm = false;
    bool realTime = false;
    float duration = 1;
    float delay = 0;
    float rate = 0;
    int burst = 0;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;
    Vec2 area{1, 1};
    Sprite shapeSprite;
    float direction = 90;
    float spread = 360;
    bool outward = false;
    ParticleSpace space = ParticleSpace::World;

    Span lifetime{1, 1};
    Span speed{1, 1};
    Span size{0.2f, 0.2f};
    Span angle;
    Span spin;
    Span flutter;
    bool alignToMotion = false;
    float gravity = 0;
    float drag = 0;
    List<Color> colors;
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

    bool collides = false;
    LayerMask collidesWith;
    float collisionRadius = 0.05f;
    float bounce = 0.5f;     ///< The share of its speed into a surface that a particle comes back with.
    float dampen = 0;        ///< The share of all its speed that a hit costs.
    float lifetimeLoss = 0;  ///< The share of its whole life that a hit costs.

    Event<> onFinished;  ///< Emission has ended and the last particle is gone. `Clear` does not raise it.

    static void Describe(Schema<ParticleSystem>& s);

    // These three also reach the systems on shown descendants.

    /// Begins the emission anew, the burst at once; particles in flight stay. A looping system that is
    /// emitting just goes on, and a hidden one does nothing.
    void Play();
    /// Ends the emission and lets the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Emits from the picture where the renderer shows it now, wherever this object is.
    void SetShape(const SpriteRenderer& picture);

    /// Emitting, waiting to, or with particles left. It speaks for this system alone.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// In the world.
    List<Vec2> ParticlePositions() const;

    void Draw(Painter& painter) const override;

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawEverySize(Painter& painter) const;
    /// In the system's space.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float flutter = 0;
        Color color;
        Sprite sprite;
    };

    void Animate(float seconds) override;
    bool UsesRealTime() const override { return realTime; }

    void Begin();
    void Step(float seconds);
    void Emit(float seconds);
    void Spawn(int count);
    Vec2 PointInShape();
    /// Moves the particle, and gives the object that it struck on the way, if any.
    Ref<Object> Fly(Particle& particle, float seconds) const;
    /// From the object's space to the particles', and by how much that magnifies.
    Affine ToSystemSpace() const;
    float Magnification() const;
    /// From the space of `PointInShape` to the particles'.
    Affine ShapeToSystemSpace() const;

    std::vector<Particle> particles_;
    RandomStream random_{0};
    std::optional<Affine>
        placedShape_;  ///< From the unit square of a picture given to `SetShape` to the world.
    float clock_ = 0;  ///< Seconds into the cycle; negative during the delay.
    float owed_ = 0;   ///< The fraction of a particle that the rate has built up.
    bool emitting_ = false;
    bool burstDue_ = false;
    bool warmingDue_ = false;
};

}  // namespace bw
