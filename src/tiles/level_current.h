#pragma once

namespace bw {

/// The tile mode's own saved values. Read the fields, and change them through the methods, which store them.
class LevelCurrent {
public:
    int levelCurrent = 1;  ///< Chooses the shift.
    int scoreCurrent = 0;
    int highScore = 0;
    int amountSwap = kSwaps;
    int amountSuggest = kHints;
    float volume = 1;      ///< 1 or 0.
    bool isAnimal = true;  ///< Otherwise the tiles show foods.
    float timeLife = 0;    ///< The time left, as last stored.

    /// Loads the values, after writing those of a first run if this is one.
    void Set_InitialReferences();

    void SelectLevel(int index);
    void Next_Level();
    void Replay();
    void Reset_Data();

    /// Adds the points for one pair.
    void Update_ScoreCurrent();
    /// Makes the current score the best.
    void Update_HighScore();
    void Update_LevelCurrent();
    void Update_AmountSwapIncrease();
    void Update_AmountSwapDecrease();
    /// Spends a hint; the count may go below 0.
    void Update_AmountSuggest();
    /// Toggles.
    void Update_Volume();
    /// Toggles.
    void Update_IsAnimal();
    void Update_TimeLife(float time);
    void Update_Continue();

    /// As saved, so also from an earlier run.
    float Get_TimeLife() const;
    bool Get_Continue() const;

private:
    static constexpr int kSwaps = 10;
    static constexpr int kHints = 2;
};

}  // namespace bw
