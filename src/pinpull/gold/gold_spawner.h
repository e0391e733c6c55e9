#pragma once

#include "frame/links.h"
#include "pinpull/pools/spawner.h"

namespace bw {

/// The pool of coins.
class GoldSpawner : public Spawner, public ILevelPool {
public:
    static inline Ref<GoldSpawner> Instance;

    /// Ore turns into one of the last two.
    enum Type : int { kCoin, kCoinOrGem, kNugget, kIngot };

    void OnCreate() override { Instance = this; }
    void ClearAll() override { Spawner::ClearAll(); }
};

/// A heap of pooled things, which wells up at its object when the level starts.
class Heap : public Component {
public:
    /// More pieces than this in one heap would flood the room, and take minutes to make.
    static constexpr int kMostPieces = 200;

    int amount = 15;

    static void Describe(Schema<Heap>& s);

    void Start() override;

protected:
    /// One more piece, still hidden.
    virtual Ref<Object> Take() = 0;
};

/// A heap of coins. In a tall gold level the camera follows the last heap's last coin.
class GoldSpot : public Heap {
public:
    int from = GoldSpawner::kCoin;     ///< The coins' types run from this one
    int to = GoldSpawner::kCoinOrGem;  ///< to this one.

    static void Describe(Schema<GoldSpot>& s);

private:
    Ref<Object> Take() override;
};

/// A heap of ore.
class RawGoldSpawner : public Heap {
    Ref<Object> Take() override;
};

/// A heap of anything that the rock pool holds.
class OtherSpawner : public Heap {
public:
    static constexpr int kTemplateWeight = 4;

    int type = 0;                  ///< A `RockSpawner::Type`.
    int weight = kTemplateWeight;  ///< The mass of each piece; the default leaves it as the pool has it.

    static void Describe(Schema<OtherSpawner>& s);

private:
    Ref<Object> Take() override;
};

/// Marks a heap of plain rocks.
class RawRockSpot : public Component {};

}  // namespace bw
