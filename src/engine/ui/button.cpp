/*
 * Shrinks a button while it is held and lets it spring back in real time. `Update` moves
 * `depression_`, and `Affect` turns it into a scale.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_rect.h"

namespace bw {
namespace {

constexpr float kSpringBackSeconds = 0.12f;

}  // namespace

BW_COMPONENT(Button);

void Button::Describe(Schema<Button>& s) {
    s.Inherit<Control>();
    s.Optional("onClick", &Button::onClick);
    s.Optional("pressedScale", &Button::pressedScale).Min(0);
}

void Button::Update() {
    // In at once, so that even the shortest tap shows.
    depression_ = IsHeld() ? 1 : MoveTowards(depression_, 0, Time::kRealDelta / kSpringBackSeconds);
}

void Button::OnDisable() {
    Control::OnDisable();
    depression_ = 0;
}

void Button::Affect(Painter& painter) const {
    Control::Affect(painter);
    if (depression_ == 0) return;
    const float scale = Lerp(1, pressedScale, depression_);
    const Vec2 centre = Owner().ToWorld().Point(RectOf(Owner()).Centre());
    // The view is scaled because `DrawTree` sets a new transform for each child. The offset keeps
    // the centre still: at scale 0.92, 10 maps to 0.8 + 9.2 = 10.
    painter.SetView(painter.View() * Affine::FromPose(centre * (1 - scale), 0, {scale, scale}));
}

}  // namespace bw
