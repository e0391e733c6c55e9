#pragma once

#include "pinpull/interfaces.h"
#include "pinpull/maps/block_level_map.h"

namespace bw {

/// The map of the campaign. It adds lava walls and heaps of gold as goals, and leads the pointing hand
/// through the level's moves.
class WaterLevelMap : public BlockLevelMap {
public:
    bool isDoor = false;  ///< A lava wall bars the way, so dead enemies do not win the level.
    /// The hero waits until every move has been made and then follows his waypoints.
    bool isCheckWinManual = false;
    List<Ref<Object>> tutObjs;  ///< Children of the layout's "Dynamic" that the hand points at, in order.

    static void Describe(Schema<WaterLevelMap>& s);

    void SetUp(int number) override;
    /// Points at the first move not yet made, and follows the player from there.
    void ShowHint() override;

private:
    void ScanGoal(const Object& thing) override;
    bool IsEnemyLevel() const override { return !isDoor && BlockLevelMap::IsEnemyLevel(); }
    bool IsWinSpoiled() const override;
    void Celebrate() override;

    /// In tree order, up to the first whose name has a full stop in it.
    Ref<IHintCheckPoint> NextCheckPoint() const;
    Sequence DoShowHint(Ref<IHintCheckPoint> pin);
    Sequence DoTut();
    Sequence DoCheckWinManual();

    List<Ref<IHintCheckPoint>> checkPoints_;
};

}  // namespace bw
