#pragma once

#include "pinpull/maps/pin_pull_map.h"

namespace bw {

/// A level whose goal follows from what its "Dynamic" object holds: a chest, the princess, gold, or else the
/// enemies. A win is reported a second late, and a death in that second turns it into a loss.
class BlockLevelMap : public PinPullMap {
public:
    GoalFlags goals;
    int goblinCount = 0;
    int totalGoblinKilled = 0;

    static void Describe(Schema<BlockLevelMap>& s);

    void Init() override;
    void SetUp(int number) override;
    /// Counts one enemy as dead.
    void Check() override;
    void Finish() override;
    GoalFlags Goals() const override { return goals; }

protected:
    /// Takes note of one of the layout's things.
    virtual void ScanGoal(const Object& thing);
    void CountEnemy();
    /// Whether killing all enemies is what wins it.
    virtual bool IsEnemyLevel() const;
    virtual bool IsWinSpoiled() const;
    /// Called after a bought skip, and a moment after an enemy level's result.
    virtual void Celebrate() {}

private:
    Sequence DoFinish();
};

}  // namespace bw
