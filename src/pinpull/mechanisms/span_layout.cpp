#include "engine/gameplay.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "pinpull/mechanisms/door.h"

namespace bw {
namespace {

constexpr float kShortestSpan = 0.2f;
/// What of a door still sticks out of its post when it is open.
constexpr float kDoorStub = 0.05f;

/// Stretches a prefab between two points of its level. The object ends up midway, its right along the span.
class SpanLayout : public Component {
public:
    Vec2 from;
    Vec2 to;
    // These are as long as the span, plus the width that the prefab gives them, less 1.
    List<Ref<BoxCollider>> boxes;
    List<Ref<SpriteRenderer>> pictures;
    // These are moved from the middle out to that end.
    List<Ref<Object>> atFrom;
    List<Ref<Object>> atTo;
    /// Doors on these objects open by drawing back into the `to` end, where only a stub of them is left.
    List<Ref<Door>> doors;
    /// Pictures take the nearest whole number of their tiles, so that none is cut off.
    bool wholeTiles = false;

    static void Describe(Schema<SpanLayout>& s) {
        s.Required("from", &SpanLayout::from);
        s.Required("to", &SpanLayout::to);
        s.Optional("boxes", &SpanLayout::boxes);
        s.Optional("pictures", &SpanLayout::pictures);
        s.Optional("atFrom", &SpanLayout::atFrom);
        s.Optional("atTo", &SpanLayout::atTo);
        s.Optional("doors", &SpanLayout::doors);
        s.Optional("wholeTiles", &SpanLayout::wholeTiles);
    }

    void OnLoad() override {
        const float length = Distance(from, to);
        if (length < kShortestSpan) throw Fault(fmt::format("its ends must be {} apart", kShortestSpan));
        Owner().SetLocalPosition((from + to) / 2.f);
        Owner().SetLocalAngle(AngleOf(to - from));

        const Vec2 growth{length - 1, 0};
        for (const Ref<BoxCollider>& box : boxes) box->SetSize(box->Size() + growth);
        for (const Ref<SpriteRenderer>& picture : pictures) Stretch(*picture, growth.x);
        for (const Ref<Object>& end : atFrom)
            end->SetLocalPosition(end->LocalPosition() - Vec2(length / 2, 0));
        for (const Ref<Object>& end : atTo) end->SetLocalPosition(end->LocalPosition() + Vec2(length / 2, 0));
        for (const Ref<Door>& door : doors) DrawBack(*door);
    }

private:
    static void DrawBack(Door& door) {
        const Ref<BoxCollider> box = door.GetComponent<BoxCollider>();
        if (!box) throw Fault(fmt::format("{} needs a BoxCollider to open", door.Owner().name));
        door.toPos = door.Owner().LocalPosition() + Vec2((box->Size().x - kDoorStub) / 2, 0);
        door.boxSize = Vec2(kDoorStub, box->Size().y);
    }

    void Stretch(SpriteRenderer& picture, float growth) const {
        const Vec2 tile = picture.sprite.Size() * picture.tileScale;
        Vec2 size = picture.size.value_or(Vec2(1, tile.y)) + Vec2(growth, 0);
        if (wholeTiles) size.x = std::max(std::round(size.x / tile.x), 1.f) * tile.x;
        picture.size = size;
    }
};

}  // namespace

BW_COMPONENT(SpanLayout);

}  // namespace bw
