#pragma once

#include "pinpull/characters/monster.h"

namespace bw {

/// Runs at the hero, the princess or a spider and clubs them. It strikes each victim only once.
class Goblin : public Monster {
public:
    float delayTime = 3;  ///< Seconds at each point of its patrol.

    Goblin();
    static void Describe(Schema<Goblin>& s);

    /// Dying in mid-swing spares the victim.
    void Die(std::string_view clip) override;
    void Update() override;

private:
    const HazardTable& Hazards() const override { return kGoblinHazards; }
    void Hunt();
    void Prowl();

    Ref<Character> killCharacter_;  ///< Whom it struck last.
    Ref<Character> remembered_;     ///< Whom it went for last; forgotten when that one is out of reach.
};

}  // namespace bw
