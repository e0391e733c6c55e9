#pragma once

#include "pinpull/characters/character.h"

namespace bw {

/// Waits in her bonds for the hero. Her death loses the level.
class Princess : public Character {
public:
    AudioClip hurtSFX;
    AudioClip joySFX;

    static void Describe(Schema<Princess>& s);

    /// Somebody has reached her: plays the reward, unless she is dead.
    void Ferrow();
    void Die(std::string_view clip) override;

    void OnLoad() override;
    void OnCreate() override;

protected:
    /// How long the key takes to turn.
    static constexpr float kUnlockSeconds = 1;

    const HazardTable& Hazards() const override { return kPrincessHazards; }
    virtual Sequence DoFerrow();
};

}  // namespace bw
