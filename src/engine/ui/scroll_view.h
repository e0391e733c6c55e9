#pragma once

#include "engine/ui/control.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_rect.h"

namespace bw {

/// Shows part of a larger child through the object's rectangle, and moves it by drag, wheel and inertia. A
/// drag may begin on a button inside, which then does not click.
class ScrollView : public Control {
public:
    Ref<UiRect> content;  ///< A direct child. The view owns its position along the scrolling axis.
    bool horizontal = false;
    Ref<Scrollbar> scrollbar;

    static void Describe(Schema<ScrollView>& s);

    /// Interface units from the content's top or left end, in [0, `MaxOffset`].
    float Offset() const { return offset_; }
    float MaxOffset() const;
    /// Clamps, and stops any gliding.
    void SetOffset(float offset);
    /// Brings a descendant as near to the middle as the ends allow.
    void ScrollTo(const Object& item);

    void OnCreate() override;
    void OnEnable() override { SetOffset(offset_); }
    void OnDisable() override;
    void Update() override;
    void Affect(Painter& painter) const override;

private:
    /// A finger that went down inside the view.
    struct Grip {
        int id = 0;
        float last = 0;  ///< Where it was along the axis when the content last followed it.
        bool scrolling = false;
    };

    /// The way in which the content moves as the offset grows.
    Vec2 Axis() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    void CatchFinger();
    void FollowFinger();
    void FollowWheel();
    void Glide();
    void MoveTo(float offset);

    std::optional<Grip> grip_;
    float offset_ = 0;
    float speed_ = 0;  ///< Interface units a second.
};

}  // namespace bw
