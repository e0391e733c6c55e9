#pragma once

#include "pinpull/maps/tall_map.h"

namespace bw {

class TreasureChest;

/// A level in which the player taps wooden blocks away to bring a chest down to the hero. The camera follows
/// the chest.
class TowerMode : public TallMap {
public:
    void SetUp(int number) override;
    void Lose() override;
    GoalFlags Goals() const override { return {.isChest = true}; }

    /// Whether blocks may be tapped: not during the opening pan.
    bool CanDestroy() const { return !IsPanning(); }
    void DestroyAllBlock();

    void OnLoad() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<TreasureChest> followChest_;
};

/// The current map if it is a tower, otherwise empty.
Ref<TowerMode> CurrentTower();

inline bool IsTowerLevel() {
    return CurrentTower() != nullptr;
}

}  // namespace bw
