#include "engine/animation/animator.h"
#include "iqkit/host/game_manager.h"

namespace bw {

/// Makes a key in a level give way under the finger: plays the state "press" of its animator.
class PressFeedback : public Component {
public:
    void OnPointerPress(const Pointer&) override { GetComponent<Animator>()->Restart("press"); }
};
BW_COMPONENT(PressFeedback);

}  // namespace bw
