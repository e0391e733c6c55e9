#pragma once

#include "pinpull/characters/treasure_seeker.h"

namespace bw {

/// The hero's rival. It harms nobody, but the level is lost if it eats the coins or opens the chest first.
/// Once it has seen treasure it runs that way for good.
class GoldGoblin : public TreasureSeeker {
public:
    GoldGoblin();

    using Character::Kill;
    void Kill(Vec2 pos) override;
    void Die(std::string_view clip) override;

    void OnLoad() override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    const HazardTable& Hazards() const override { return kGoldGoblinHazards; }
    void Eat(Object& coin);
    void OpenChest(TreasureChest& chest);
};

}  // namespace bw
