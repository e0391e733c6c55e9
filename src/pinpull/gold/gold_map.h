#pragma once

#include "pinpull/maps/tall_map.h"

namespace bw {

class WeightChest;

/// A level that is won by getting all its gold into the chest. In a tall one the camera follows the gold
/// down, and the display's scroll bar lets the player look around.
class GoldMap : public TallMap {
public:
    Ref<Object> target;        ///< The top of the scroll range. Below 3.65 the level does not scroll.
    Ref<Object> followTarget;  ///< A heap of coins puts its last one here.
    Ref<WeightChest> chest;

    static void Describe(Schema<GoldMap>& s);

    void SetUp(int number) override;
    void Finish() override;
    GoalFlags Goals() const override { return {.isGold = true}; }

    void OnLoad() override;
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    float Top() const { return target->LocalPosition().y; }
    void Follow();
    Sequence DoGlideHome();

    bool scrollable_ = false;
    float scrollRange_ = 1;      ///< The height of `target` at set-up: where scroll value 0 puts the camera.
    float scrollValue_ = 0;      ///< The player's last scroll: 0 at the top, 1 at the foot.
    float autoScrollTimer_ = 0;  ///< Seconds until the camera goes back to the gold.
};

}  // namespace bw
