#include <algorithm>

#include "iqkit/teaser.h"
#include "iqlevels/nv/aimed_item.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

class NV90;

/// Snaps into its outline, or else goes back.
class NV90_Shape : public AimedItem<NV90> {
public:
    bool isRight = false;  ///< It has been put in its outline; taking it out again keeps it.

private:
    void OnDrop() override;
};

/// The player fits every shape into its outline.
class NV90 : public PatientHost {
public:
    List<Ref<NV90_Shape>> allShape;

    NV90() : PatientHost({.winWait = 0.1f}) {}

    static void Describe(Schema<NV90>& s) {
        s.Inherit<LevelHost>();
        s.Required("allShape", &NV90::allShape);
        s.Method("CheckWin", &NV90::CheckWin);
    }

    void CheckWin() {
        if (std::ranges::all_of(allShape, [](const auto& shape) { return shape->isRight; })) Win();
    }
};

BW_COMPONENT(NV90);
BW_COMPONENT(NV90_Shape);

void NV90_Shape::OnDrop() {
    if (!SnapToTarget()) return GoHome();
    isRight = true;
    level->CheckWin();
}

}  // namespace bw
