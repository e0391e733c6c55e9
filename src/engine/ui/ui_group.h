#pragma once

#include "engine/ui/canvas.h"

namespace bw {

/// Settings shared by an object and everything beneath it.
class UiGroup : public Component, public ICanvasEffect {
public:
    float alpha = 1;
    bool interactable = true;   ///< False: its controls keep their look but swallow presses.
    bool blocksPresses = true;  ///< False: presses pass through all of it.
    bool clip = false;          ///< Nothing shows or takes a press outside the object's rectangle.

    static void Describe(Schema<UiGroup>& s);

    void Affect(Painter& painter) const override;
};

}  // namespace bw
