#include "pinpull/maps/hand_tut.h"

#include "frame/flow/level_map.h"

namespace bw {
namespace {

constexpr float kGlidePerFrame = 0.09f;
constexpr float kGrowthPerFrame = 0.1f;
/// How near a place or a size counts as reached.
constexpr float kNear = 0.02f;

}  // namespace

BW_COMPONENT(HandTut);
BW_COMPONENT(HandMove);

void HandTut::Start() {
    Instance = this;
    Hide();
}

void HandTut::Update() {
    // The walk that would put it away ends with its level: once the level is gone it points at nothing.
    const Ref<LevelMap> map = CurrentMap();
    if (!map || !map->Owner().IsShown()) Hide();
}

void HandTut::SetUp(Vec2 pos) {
    SetPosition(pos);
    Owner().SetActive(true);
}

void HandTut::Hide() {
    Owner().SetActive(false);
}

void HandMove::Describe(Schema<HandMove>& s) {
    s.Required("a", &HandMove::a);
    s.Required("b", &HandMove::b);
    s.Optional("delay", &HandMove::delay);
    s.Optional("delay2", &HandMove::delay2);
}

void HandMove::Rewind() {
    Owner().SetLocalPosition(a->LocalPosition());
    Owner().SetLocalScale(0);
}

void HandMove::ScaleTowards(float scale) {
    Owner().SetLocalScale(Lerp(Owner().LocalScale().x, scale, kGrowthPerFrame));
}

void HandMove::Update() {
    Object& hand = Owner();
    if (delay > 0) {
        delay -= Time::Delta();
    } else if (Distance(hand.LocalPosition(), b->LocalPosition()) > kNear) {
        if (hand.LocalScale().x < 1 - kNear) return ScaleTowards(1);
        hand.SetLocalPosition(MoveTowards(hand.LocalPosition(), b->LocalPosition(), kGlidePerFrame));
    } else if (delay2 > 0) {
        delay2 -= Time::Delta();
    } else {
        ScaleTowards(0);
        if (hand.LocalScale().x >= kNear) return;
        Rewind();
        delay = delay2 = kUsualDelay;
    }
}

}  // namespace bw
