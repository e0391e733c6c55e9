#pragma once

#include "pinpull/characters/monster.h"

namespace bw {

/// The archer. It sees only what is level with it, and shoots at that once a second.
class GoblinArrow : public Monster {
public:
    GoblinArrow();
    static void Describe(Schema<GoblinArrow>& s);

    void Update() override;

private:
    const HazardTable& Hazards() const override { return kGoblinHazards; }
    Sequence DoDrawBow();
    void ResetArrow() { victim_ = nullptr; }
};

}  // namespace bw
