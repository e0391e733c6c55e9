/*
 * Keeps the tile mode's values both in fields and in Prefs, writing the two together so that they
 * stay in step. Set_InitialReferences must run before the fields are read, as they hold plain
 * defaults until then. The time and the continue mark are not loaded there; their getters read
 * Prefs directly.
 */
#include "tiles/level_current.h"

#include "engine/device/prefs.h"

namespace bw {
namespace {

// Its presence marks a first run as done, whatever its value. Renaming it would start every player
// afresh, and renaming another key would lose the value saved under it.
constexpr const char* kFirstRunKey = "FIRST_LOGIN5";
constexpr const char* kLevelKey = "LEVEL_CURRENT";
constexpr const char* kScoreKey = "SCORE_CURRENT";
constexpr const char* kHighScoreKey = "HIGH_SCORE";
constexpr const char* kSwapsKey = "AMOUNT_SWAP";
constexpr const char* kHintsKey = "AMOUNT_SUGGEST";
constexpr const char* kVolumeKey = "VOLUME";
constexpr const char* kIsAnimalKey = "IS_ANIMAL";
constexpr const char* kTimeKey = "TIME_LIFE";
constexpr const char* kContinueKey = "CONTINUE";

constexpr int kPointsPerPair = 20;
constexpr int kHintsOnSelect = 10;

void Store(const char* key, int& field, int value) {
    field = value;
    Prefs::SetInt(key, value);
}

}  // namespace

void LevelCurrent::Set_InitialReferences() {
    if (!Prefs::HasKey(kFirstRunKey)) {
        Prefs::SetInt(kFirstRunKey, 0);
        Prefs::SetInt(kHighScoreKey, 0);
        Prefs::SetFloat(kVolumeKey, 1);
        Prefs::SetInt(kIsAnimalKey, 1);
        Prefs::SetInt(kContinueKey, 0);
        Reset_Data();
    }
    levelCurrent = Prefs::GetInt(kLevelKey);
    scoreCurrent = Prefs::GetInt(kScoreKey);
    highScore = Prefs::GetInt(kHighScoreKey);
    amountSwap = Prefs::GetInt(kSwapsKey);
    amountSuggest = Prefs::GetInt(kHintsKey);
    volume = Prefs::GetFloat(kVolumeKey);
    isAnimal = Prefs::GetInt(kIsAnimalKey) != 0;
}

// Leaves the score alone, and gives 10 hints where Replay and Next_Level give 2.
void LevelCurrent::SelectLevel(int index) {
    Store(kLevelKey, levelCurrent, index);
    Store(kSwapsKey, amountSwap, kSwaps);
    Store(kHintsKey, amountSuggest, kHintsOnSelect);
}

// Swaps left over are kept and grow by one, so 3 become 4, but the hints are set to 2 however many
// were left. The score carries on.
void LevelCurrent::Next_Level() {
    Update_LevelCurrent();
    Update_AmountSwapIncrease();
    Store(kHintsKey, amountSuggest, kHints);
}

void LevelCurrent::Replay() {
    Store(kScoreKey, scoreCurrent, 0);
    Store(kSwapsKey, amountSwap, kSwaps);
    Store(kHintsKey, amountSuggest, kHints);
}

void LevelCurrent::Reset_Data() {
    Store(kLevelKey, levelCurrent, 1);
    Replay();
}

void LevelCurrent::Update_ScoreCurrent() {
    Store(kScoreKey, scoreCurrent, scoreCurrent + kPointsPerPair);
}

// Does not compare: the caller decides whether the score is a new best, since a lower one would
// replace it too.
void LevelCurrent::Update_HighScore() {
    Store(kHighScoreKey, highScore, scoreCurrent);
}

void LevelCurrent::Update_LevelCurrent() {
    Store(kLevelKey, levelCurrent, levelCurrent + 1);
}

void LevelCurrent::Update_AmountSwapIncrease() {
    Store(kSwapsKey, amountSwap, amountSwap + 1);
}

void LevelCurrent::Update_AmountSwapDecrease() {
    Store(kSwapsKey, amountSwap, amountSwap - 1);
}

void LevelCurrent::Update_AmountSuggest() {
    Store(kHintsKey, amountSuggest, amountSuggest - 1);
}

void LevelCurrent::Update_Volume() {
    volume = volume == 0 ? 1 : 0;
    Prefs::SetFloat(kVolumeKey, volume);
}

void LevelCurrent::Update_IsAnimal() {
    isAnimal = !isAnimal;
    Prefs::SetInt(kIsAnimalKey, isAnimal);
}

void LevelCurrent::Update_TimeLife(float time) {
    timeLife = time;
    Prefs::SetFloat(kTimeKey, time);
}

// The mark stays set across runs; in this class only the first-run setup writes it as 0.
void LevelCurrent::Update_Continue() {
    Prefs::SetInt(kContinueKey, 1);
}

float LevelCurrent::Get_TimeLife() const {
    return Prefs::GetFloat(kTimeKey);
}

bool LevelCurrent::Get_Continue() const {
    return Prefs::GetInt(kContinueKey) != 0;
}

}  // namespace bw
