#pragma once

#include "pinpull/characters/walker.h"

namespace bw {

class TreasureChest;

/// What the hero and his rival the gold goblin share: both make for treasure on sight, gather coins and fall
/// for bomb chests.
class TreasureSeeker : public Walker {
public:
    /// With this many coins the race is over.
    static constexpr int kWinningCoins = 16;

    List<AudioClip> dieSFXs;
    List<AudioClip> winSFXs;
    AudioClip poisonSFX;
    AudioClip fakeChestSFX;
    int totalCoin = 0;

    static void Describe(Schema<TreasureSeeker>& s);

    void OnTriggerEnter(Collider& other) override;

protected:
    explicit TreasureSeeker(float stuckDistance);

    /// It has its prize. From then on it stands still, and only blades and clouds can harm it.
    bool IsSated() const { return hasPrize_ || totalCoin >= kWinningCoins; }
    /// Pockets the coin, and tells whether that one decides the level.
    bool TakeCoin(Object& coin);
    /// Makes for what it has seen, at up to that speed: the steeper it lies below, the slower.
    void SetOffFor(const SightSweep::Sighting& sighting, float speed);
    /// A chest never crushes anyone at the foot of a tower, where catching it is the point.
    bool IsCrushedByChest(const Collision& collision);
    void Cheer(float chance);
    void CryOut(std::string_view deathClip);
    Sequence DoKillByFakeChest(Ref<TreasureChest> chest, float fuse);

    bool canFoundGold_ = false;  ///< Whether it looks for treasure in this mode.
    bool hasPrize_ = false;
    Ref<Object> target_;
    float speed_ = 0;  ///< Towards the target; negative to the left.
};

}  // namespace bw
