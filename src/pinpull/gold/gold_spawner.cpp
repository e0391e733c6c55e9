/*
 * Fills heaps with pooled pieces when the level starts. Heap::Start asks Take for one piece at a
 * time, and the subclasses choose its pool and type. GoldSpot also names each coin to the GoldMap
 * as the one to follow, so the last one taken stays.
 */
#include "pinpull/gold/gold_spawner.h"

#include "engine/physics/rigidbody.h"
#include "pinpull/gold/gold_map.h"
#include "pinpull/pools/rock_spawner.h"

namespace bw {
namespace {

/// The pieces appear within this of the heap's middle and push each other apart.
constexpr float kScatter = 0.1f;

}  // namespace

BW_COMPONENT(GoldSpawner);
BW_COMPONENT(GoldSpot);
BW_COMPONENT(RawGoldSpawner);
BW_COMPONENT(OtherSpawner);
BW_COMPONENT(RawRockSpot);

void Heap::Describe(Schema<Heap>& s) {
    s.Optional("amount", &Heap::amount).Range(1, kMostPieces);
}

void Heap::Start() {
    for (int i = 0; i < amount; ++i) {
        const Ref<Object> piece = Take();
        // The place is set while the piece is hidden, so that it never appears or collides where
        // it last lay.
        piece->SetPosition(Position() + Random().InsideUnitCircle() * kScatter);
        piece->SetActive(true);
    }
}

void GoldSpot::Describe(Schema<GoldSpot>& s) {
    s.Inherit<Heap>();
    s.Optional("from", &GoldSpot::from).Range(GoldSpawner::kCoin, GoldSpawner::kIngot);
    s.Optional("to", &GoldSpot::to).Range(GoldSpawner::kCoin, GoldSpawner::kIngot);
}

Ref<Object> GoldSpot::Take() {
    // The added 1 lets the type in to come up as well: for 0 to 1 the call is Range(0, 2).
    const Ref<Object> coin = GoldSpawner::Instance->Get(Random().Range(from, to + 1));
    if (const Ref<GoldMap> map = CurrentMap().As<GoldMap>()) map->followTarget = coin;
    return coin;
}

Ref<Object> RawGoldSpawner::Take() {
    return RockSpawner::Instance->Get(RockSpawner::kRawGold);
}

void OtherSpawner::Describe(Schema<OtherSpawner>& s) {
    s.Inherit<Heap>();
    s.Optional("type", &OtherSpawner::type).Range(RockSpawner::kRock, RockSpawner::kStone);
    s.Optional("weight", &OtherSpawner::weight).Min(1);
}

Ref<Object> OtherSpawner::Take() {
    const Ref<Object> piece = RockSpawner::Instance->Get(type);
    if (weight != kTemplateWeight) piece->GetComponent<Rigidbody>()->SetMass(static_cast<float>(weight));
    return piece;
}

}  // namespace bw
