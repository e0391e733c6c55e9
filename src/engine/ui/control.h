#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/canvas.h"

namespace bw {

/// The base of everything in the interface that takes presses, anywhere in its object's rectangle and from
/// one finger at a time. Presses pass through a disabled control.
class Control : public Component, public ICanvasEffect {
public:
    bool interactable = true;  ///< False: it is greyed and swallows presses.
    Event<> onPress;
    Event<> onRelease;  ///< Follows every `onPress`, however the press ends.

    static void Describe(Schema<Control>& s);

    /// Live, interactable, and in no group that says otherwise.
    bool AcceptsInput() const;
    bool IsHeld() const { return finger_.has_value(); }
    /// Ends the press without its effect.
    void CancelPress();
    /// Whether a scroll view that holds this control must leave its drags alone.
    virtual bool NeedsDrags() const { return false; }

    void OnPointerPress(const Pointer& pointer) final;
    void OnPointerDrag(const Pointer& pointer) final;
    void OnPointerRelease(const Pointer& pointer) final;
    void OnDisable() override { CancelPress(); }

    void Affect(Painter& painter) const override;

protected:
    virtual void Pressed(const Pointer&) {}
    virtual void Dragged(const Pointer&) {}
    /// The press was let go over this control, with nothing in between.
    virtual void Clicked() {}

    /// The pointer in the object's own space.
    Vec2 LocalPoint(const Pointer& pointer) const;

private:
    std::optional<int> finger_;
};

}  // namespace bw
