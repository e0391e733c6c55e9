#pragma once

#include <string>

#include "engine/device/date_time.h"
#include "frame/game_mode.h"

/// The player's progress. Nothing is held in memory: every call reads or writes its own saved value.
namespace bw::PrefInfo {

inline constexpr int kMaxHearts = 3;
inline constexpr int kMaxEnergy = 3;

/// The mode's highest unlocked level, at least 1. For IQ it is the level at which a pack resumes.
int GetTotalUnlockedLevel(GameMode mode);
void SetTotalUnlockedLevel(int total, GameMode mode);

/// Two digits: the stars, then 1 when unlocked. Anything else that is stored reads as a level never played.
std::string GetLevelStats(int level, GameMode mode);
int GetStars(int level, GameMode mode);
void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked);

/// Never below 0.
int GetHeart();
void SetHeart(int count);
/// The start of the running refill period; now, when none is stored or it cannot be read.
DateTime GetLastDieTime();
/// False when `GetLastDieTime` has nothing to read.
bool HasLastDieTime();
void SetLastDieTime(DateTime time);

/// Never below 0.
int GetEnergy();
void SetEnergy(int count);
float GetIQ();
void SetIQ(float score);

// Screens go through the CoinManager, which keeps their counters up to date.
int GetCoin();
void SetCoin(int total);
int GetGem();
void SetGem(int total);

/// As stored, so it may name a skin that does not exist; `HeroSkin` gives one that does.
int GetCurrentSkin(int type);
void SetCurrentSkin(int id, int type);
/// Whether a shop item is owned; item 0 always is.
bool IsUnlocked(int id, int type);
void SetUnlocked(int id, bool active, int type);

/// Whether the level's hint has been paid for.
bool IsHint(int level, GameMode mode);
void SetHint(int level, GameMode mode, bool active);

/// Counts an app start.
void OpenGame();
int GetGameOpenCount();
bool IsOpenAd();
void SetOpenAd(bool isOn);

}  // namespace bw::PrefInfo
