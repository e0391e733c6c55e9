#pragma once

#include "engine/render/sprite.h"
#include "pinpull/landing_sound.h"
#include "pinpull/thinning.h"

namespace bw {

class SpriteRenderer;

/// A pooled lump of ore. Lava does not melt it, and the touch of a coin turns it into gold.
class RawGold : public Component {
public:
    Ref<SpriteRenderer> sr;
    List<Sprite> sprite;  ///< It looks like one of these.
    LandingSound landing;
    AudioClip dingSFX;

    static void Describe(Schema<RawGold>& s);

    void Destroy();

    void OnLoad() override;
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void BecomeCoin();
};

/// A spinning blade that grinds up the coins and the ore that touch its trigger.
class GoldBreaker : public Component {
public:
    Ref<Object> blade;
    float rot = -3;  ///< Degrees per frame.

    static void Describe(Schema<GoldBreaker>& s);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Named like the liquid drops' counter of the same rule.
    // NOLINTNEXTLINE(readability-identifier-naming)
    Thinning<4> COIN_COUNT;  ///< Pieces for each puff of smoke.
};

}  // namespace bw
