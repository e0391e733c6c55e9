#include "engine/render/sprite_renderer.h"
#include "pinpull/pins/touch_pin.h"

namespace bw {
namespace {

constexpr float kShortestPin = 0.5f;
/// How far past its own length the bar slides before it counts as out.
constexpr float kOvertravel = 0.3f;

/// Lays a pin out between two points of its level. The object ends up on the ring, with its up direction
/// along the pull.
class PinLayout : public Component {
public:
    Vec2 from;  ///< The point.
    Vec2 to;    ///< The middle of the ring.
    List<Ref<BoxCollider>> boxes;
    Ref<SpriteRenderer> shaft;

    static void Describe(Schema<PinLayout>& s) {
        s.Required("from", &PinLayout::from);
        s.Required("to", &PinLayout::to);
        s.Required("boxes", &PinLayout::boxes);
        s.Required("shaft", &PinLayout::shaft);
    }

    void OnLoad() override {
        const float length = Distance(from, to);
        if (length < kShortestPin) throw Fault(fmt::format("a pin must be at least {} long", kShortestPin));
        Owner().SetLocalPosition(to);
        Owner().SetLocalAngle(SignedAngle({0, 1}, to - from));
        GetComponent<TouchPin>()->to->SetLocalPosition({0, length + kOvertravel});
        for (const Ref<BoxCollider>& box : boxes) {
            box->SetSize({box->Size().x, length});
            box->SetOffset({0, -length / 2});
        }
        // The shaft's picture lies along x and ends in the ring, where its object begins.
        shaft->size = Vec2(length - Length(shaft->Owner().LocalPosition()), shaft->sprite.Size().y);
    }
};

}  // namespace

BW_COMPONENT(PinLayout);

}  // namespace bw
