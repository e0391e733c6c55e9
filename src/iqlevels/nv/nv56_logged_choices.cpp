#include "engine/gameplay.h"

namespace bw {

/// Notes in the log that the right choice was pressed. The result is for another component to give.
class NV56_Right : public Component {
public:
    void OnPointerPress(const Pointer&) override { Log("Win"); }
};
BW_COMPONENT(NV56_Right);

/// The same for a wrong choice.
class NV56_Wrong : public Component {
public:
    void OnPointerPress(const Pointer&) override { Log("Lose"); }
};
BW_COMPONENT(NV56_Wrong);

}  // namespace bw
