#pragma once

#include "pinpull/characters/monster.h"

namespace bw {

/// Runs at the hero or the princess, bites once and never stirs again. It cannot hop, and gas leaves it cold.
class Spider : public Monster {
public:
    bool instantKill = false;  ///< The next blow fells it without the usual delay.

    Spider();

    using Monster::Kill;
    void Kill(Vec2 pos) override;
    void Die(std::string_view clip) override;
    void Update() override;

private:
    const HazardTable& Hazards() const override { return kSpiderHazards; }
};

/// Slides its object at a steady speed, as a spider comes down on its thread.
class SpiderMove : public Component {
public:
    Vec2 move;        ///< Units per second.
    float delay = 0;  ///< Seconds before it sets off.

    static void Describe(Schema<SpiderMove>& s);

    void Update() override;
};

}  // namespace bw
