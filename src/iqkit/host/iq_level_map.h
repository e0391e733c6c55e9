#pragma once

#include "frame/flow/level_map.h"

namespace bw {

/// Sits on a teaser's content and says how its question looks. The words come from the level's number.
class hintLevel : public Component {
public:
    Color levelTextColor = kClear;  ///< Clear: the HUD's own colour.

    static void Describe(Schema<hintLevel>& s);
};

/// The map of every brain teaser: a fresh copy of the content for each attempt, and one result from it.
class IQLevelMap : public LevelMap {
public:
    void SetUp(int number) override;
    void Init() override;
    void Attach() override;
    void Check() override { Finish(); }
    void Finish() override;
    void Lose() override;
    void OnDisable() override;

    /// A stray tap in a puzzle that allows none.
    void MissClick();
    void HideLevel();

private:
    void ShowQuestion() const;

    int currentHeart_ = 0;  ///< Misses that this attempt may still make.
};

}  // namespace bw
