#include "iqkit/teaser.h"
#include "iqlevels/nv/aimed_item.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player finds some water and pours it on something.
class NV84 : public PatientHost {
public:
    NV84() : PatientHost({.winWait = 0.4f}) {}
};
BW_COMPONENT(NV84);

/// Is used up at its target, which it may be held well above; otherwise it goes back.
class NV84_Water : public AimedItem<NV84> {
    void OnDrop() override {
        constexpr Vec2 kReach{1, 1.5f};
        if (!SnapToTarget(kReach)) return GoHome();
        Owner().SetActive(false);
        level->Win();
    }
};
BW_COMPONENT(NV84_Water);

/// A decoy that goes back to its place, if it moves at all.
class NV84_Wrong : public DragItem {
public:
    bool canMove = false;

    static void Describe(Schema<NV84_Wrong>& s) { s.Optional("canMove", &NV84_Wrong::canMove); }

private:
    bool Follows() const override { return canMove && CanPlay(); }
    void OnDrop() override { GoHome(); }
};
BW_COMPONENT(NV84_Wrong);

}  // namespace bw
