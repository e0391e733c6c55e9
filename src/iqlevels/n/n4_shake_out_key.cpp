/*
 * Polls the shared shake detector each frame and reveals key once it reports shaking during play.
 */
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"

namespace bw {

/// Shows an object at the first shake.
class N4_Add : public Component {
public:
    Ref<Object> key;

    static void Describe(Schema<N4_Add>& s) { s.Required("key", &N4_Add::key); }

    void Start() override { Shake::instance->Check(); }

    void Update() override {
        // An already active key ends the frame here, so StopCheck is not repeated.
        if (!CanPlay() || !Shake::instance->isShaking || key->IsActive()) return;
        key->SetActive(true);
        Shake::instance->StopCheck();
    }
};
BW_COMPONENT(N4_Add);

}  // namespace bw
