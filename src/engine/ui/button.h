#pragma once

#include "engine/ui/control.h"

namespace bw {

/// Raises `onClick` when a press on it is let go on it. While held it is drawn smaller, with all its
/// children; the object's own scale stays free for code and animations.
class Button : public Control {
public:
    Event<> onClick;
    float pressedScale = 0.92f;  ///< 1 for a button that should not react, such as a dimmer.

    static void Describe(Schema<Button>& s);

    void Update() override;
    void OnDisable() override;
    void Affect(Painter& painter) const override;

protected:
    void Clicked() override { onClick(); }

private:
    float depression_ = 0;  ///< From 0 at rest to 1 when pushed in.
};

}  // namespace bw
