#pragma once

#include "engine/gameplay.h"

namespace bw {

class ParticleSystem;
class SpriteRenderer;

/// A pooled effect. Take one from the EffectManager and call one form of `Active`; a form that makes no sense
/// for the effect shows nothing.
class EffectAbstract : public Component {
public:
    Ref<ParticleSystem> ps;
    bool isUsing = false;  ///< The pool does not hand it out again while this is set.

    static void Describe(Schema<EffectAbstract>& s);

    /// At a point of the world.
    virtual void Active(Vec2 pos) = 0;
    /// Attached to that object.
    virtual void Active(Object& /*parent*/) {}
    /// In the shape of a picture.
    virtual void Active(const SpriteRenderer& /*sr*/) {}
    virtual bool IsUsing() const;

    /// Hides it and gives it back to the pool.
    void Deactive();

protected:
    void ShowAndPlay();
};

/// Busy until its prefab calls `DonePlay`, so that several can be seen at once.
class ExplodeEffect : public EffectAbstract {
public:
    List<Ref<ParticleSystem>> debris;

    static void Describe(Schema<ExplodeEffect>& s);

    using EffectAbstract::Active;
    void Active(Vec2 pos) override;
    bool IsUsing() const override { return isUsing; }
    void DonePlay() { Deactive(); }
};

/// The same for clouds.
class SmokeEffect2 : public ExplodeEffect {};

/// Never busy: one instance serves every call, and the particles of earlier ones fly on.
class SmokeEffect : public EffectAbstract {
public:
    List<Ref<ParticleSystem>> otherPS;  ///< Children of `ps` that take the picture's shape too.

    static void Describe(Schema<SmokeEffect>& s);

    void Active(Vec2 pos) override;
    void Active(Object& parent) override;
    void Active(const SpriteRenderer& sr) override;
};

/// A flame, placed in its parent's space.
class FirePS : public EffectAbstract {
public:
    using EffectAbstract::Active;
    void Active(Vec2 pos) override;
};

}  // namespace bw
