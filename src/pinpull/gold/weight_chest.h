#pragma once

#include "pinpull/characters/character.h"

namespace bw {

class SpriteRenderer;
class WorldText;

/// The open chest of a gold level. It sinks as it fills, and wins the level when every coin and every lump of
/// ore has arrived as gold. Only a bomb can harm it.
class WeightChest : public Character {
public:
    float toPos = -3.277f;  ///< Its local height when full.
    Ref<WorldText> percentText;
    Ref<Object> lightObj;  ///< The glow of a chest that holds some gold.
    Ref<SpriteRenderer> sr, sr2;
    AudioClip hurtSFX, dingSFX;
    int count = 0;

    static void Describe(Schema<WeightChest>& s);

    /// The coins and the ore of all heaps beside it. A level without any is refused at load.
    int Require() const;
    /// One coin has arrived.
    void Collect();

    using Character::Kill;
    /// Breaks it, which loses the level.
    void Kill(Vec2 pos) override;
    void Die(std::string_view /*clip*/) override {}
    void Burn() override {}

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision&) override {}

private:
    const HazardTable& Hazards() const override { return kChestHazards; }
    void UpdatePercent();

    int require_ = 0;
    float defaultPos_ = 0;
    float height_ = 0;  ///< Where it is sinking to.
};

}  // namespace bw
