#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace bw {

/// The way in which the value grows.
BW_ENUM(BarDirection, TopToBottom, BottomToTop, LeftToRight, RightToLeft);

/// A handle that slides along the object's rectangle. A press beside the handle brings it there.
class Scrollbar : public Control {
public:
    Ref<UiRect> handle;  ///< A child with the default anchor and pivot.
    BarDirection direction = BarDirection::TopToBottom;
    Event<float> onValueChanged;

    static void Describe(Schema<Scrollbar>& s);

    /// In [0, 1].
    float Value() const { return value_; }
    /// Clamps, and raises `onValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool NeedsDrags() const override { return true; }
    void OnEnable() override { PlaceHandle(); }
    void LateUpdate() override { PlaceHandle(); }

protected:
    void Pressed(const Pointer& pointer) override;
    void Dragged(const Pointer& pointer) override;

private:
    Vec2 Axis() const;
    /// The length of the handle's way.
    float Travel() const;
    /// How far along the axis the pointer is from the bar's middle.
    float Along(const Pointer& pointer) const;
    void PlaceHandle();

    float value_ = 0;
    float grip_ = 0;  ///< From the handle's middle to the finger.
};

}  // namespace bw
