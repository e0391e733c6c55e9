#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player covers a rock with paper.
class NV52 : public PatientHost {
public:
    NV52() : PatientHost({.winWait = 0.4f}) {}
};
BW_COMPONENT(NV52);

/// Wraps the rock when it is dropped over the rock's middle.
class NV52_Paper : public DragItem {
public:
    Ref<SpriteRenderer> rock;
    Sprite rockSuccess;
    Ref<NV52> level;

    static void Describe(Schema<NV52_Paper>& s) {
        s.Required("rock", &NV52_Paper::rock);
        s.Required("rockSuccess", &NV52_Paper::rockSuccess);
        s.Required("level", &NV52_Paper::level);
    }

private:
    void OnDrop() override {
        if (!TouchRect(Owner()).Contains(rock->Position())) return;
        rock->sprite = rockSuccess;
        level->Win();
        Owner().SetActive(false);
    }
};
BW_COMPONENT(NV52_Paper);

/// A decoy that lies where it is dropped.
class NV52_MovingItem : public DragItem {};
BW_COMPONENT(NV52_MovingItem);

}  // namespace bw
