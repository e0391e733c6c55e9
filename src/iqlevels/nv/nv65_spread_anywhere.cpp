#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player spreads two fingers, anywhere and by however little.
class NV65 : public PatientHost {
public:
    NV65() : PatientHost({.winWait = 1.5f}) {}

    void OnLoad() override {
        if (!anim) throw Fault("anim is needed to show the spread");
    }

    void LateUpdate() override {
        constexpr float kLeastPixels = 1;
        if (!fingers_.Update() || !CanPlay() || !fingers_.Moved() || fingers_.SpreadPixels() < kLeastPixels)
            return;
        Log("Zoom");
        Win();
    }

private:
    TwoFingers fingers_;
};
BW_COMPONENT(NV65);

/// Marks a decoy, on which a press does nothing.
class NV65_Wrong : public Component {};
BW_COMPONENT(NV65_Wrong);

}  // namespace bw
