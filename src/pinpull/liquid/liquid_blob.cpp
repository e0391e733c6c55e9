#include "pinpull/liquid/liquid_blob.h"

#include <cmath>
#include <utility>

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

namespace {

/// How far the spot reaches round the drop, and how far its trail runs behind it.
std::pair<float, float> SpotOf(const LiquidBlob& blob, Vec2 travel) {
    const float reach = blob.radius * blob.Owner().Scale().x;
    return {reach, std::min(Length(travel), reach)};
}

}  // namespace

Rect LiquidBlob::Reach() const {
    const auto [reach, stretch] = SpotOf(*this, GetComponent<Rigidbody>()->Velocity() * trail);
    // Whichever way the trail points, its far corners lie within this distance of the drop.
    const float corner = std::hypot(reach + stretch, reach);
    return Rect::Around(Position(), {2 * corner, 2 * corner});
}

void LiquidBlob::Draw(Painter& painter) const {
    const Vec2 travel = GetComponent<Rigidbody>()->Velocity() * trail;
    const auto [reach, stretch] = SpotOf(*this, travel);
    painter.SetTransform(Affine::FromPose(Position(), AngleOf(travel), {1, 1}));
    painter.DrawSprite(sprite, {{-reach - stretch, -reach}, {reach, reach}}, color);
}

}  // namespace bw
