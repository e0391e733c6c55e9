#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"

namespace bw {

class Rigidbody;
class SpriteRenderer;

/// A pooled arrow. It flies straight and stays where it strikes; its tag is what makes it deadly.
class Arrow : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<SpriteRenderer> sr;  ///< On a child, pointing right.
    Sprite scytheSprite;     ///< What archers throw at Halloween.
    float rot = 30;          ///< A scythe's spin, in degrees per frame.

    static void Describe(Schema<Arrow>& s);

    // Both launch an arrow that is fresh from the pool, from a point of the world and with an impulse.
    /// From a trap: pointing along `direction`.
    void ShootAngle(Vec2 pos, Vec2 direction, Vec2 force);
    /// From an archer: a negative x of `scale` points it left.
    void Shoot(Vec2 pos, Vec2 scale, Vec2 force);
    void Hide() { Owner().SetActive(false); }

    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    bool isScythe_ = false;
};

}  // namespace bw
