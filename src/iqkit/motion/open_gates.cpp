/*
 * Turns two gates in opposite directions by a fixed angle per frame once `isRotate` is set, and
 * stops for good when the second gate reads the open angle.
 */
#include "engine/gameplay.h"

namespace bw {

/// Swings two gates apart when an event asks.
class OpenGates : public Component {
public:
    Ref<Object> Gate1, Gate2;
    bool isRotate = false;

    static void Describe(Schema<OpenGates>& s) {
        s.Required("Gate1", &OpenGates::Gate1);
        s.Required("Gate2", &OpenGates::Gate2);
        s.Optional("isRotate", &OpenGates::isRotate);
        s.Method("SetRotateOn", &OpenGates::SetRotateOn);
    }
    void SetRotateOn() { isRotate = true; }
    void Update() override {
        constexpr float kDegreesPerFrame = 0.3f;
        constexpr float kOpenAngle = 345;  // Of the second gate.
        if (!isRotate || breakUpdate_) return;
        Gate1->Rotate(kDegreesPerFrame);
        Gate2->Rotate(-kDegreesPerFrame);
        // Rounding gives a window one degree wide, which steps of 0.3 cannot jump: 345.6 goes on,
        // 345.3 stops.
        breakUpdate_ = std::nearbyint(Gate2->LocalAngle()) == kOpenAngle;
    }

private:
    bool breakUpdate_ = false;
};
BW_COMPONENT(OpenGates);

}  // namespace bw
