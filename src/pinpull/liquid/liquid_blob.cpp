#include "pinpull/liquid/liquid_blob.h"

#include "engine/physics/physics.h"
#include "engine/render/painter.h"

namespace bw {

BW_COMPONENT(LiquidBlob);

void LiquidBlob::Describe(Schema<LiquidBlob>& s) {
    s.Inherit<Drawable>();
    s.Required("sprite", &LiquidBlob::sprite);
    s.Optional("radius", &LiquidBlob::radius).Min(0);
    s.Optional("trail", &LiquidBlob::trail).Min(0);
}

void LiquidBlob::Draw(Painter& painter) const {
    const float reach = radius * Owner().Scale().x;
    const Vec2 travel = GetComponent<Rigidbody>()->Velocity() * trail;
    const float stretch = std::min(Length(travel), reach);
    painter.SetTransform(Affine::FromPose(Position(), AngleOf(travel), {1, 1}));
    painter.DrawSprite(sprite, {{-reach - stretch, -reach}, {reach, reach}}, color);
}

}  // namespace bw
