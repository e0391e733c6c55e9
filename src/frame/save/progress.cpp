/*
 * Turns clears and app starts into changes of the saved progress, through PrefInfo for levels and
 * IQ and directly through Prefs for one-time marks and counters. Steps meant to run once are
 * guarded by Once. Migrate's order matters, because the IQ is worked out from the unlocked level
 * that the repair may have raised.
 */
#include "frame/save/progress.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/prefs.h"
#include "frame/save/pref_info.h"
#include "frame/service_hub.h"

namespace bw::Progress {
namespace {

constexpr int kFullStars = 3;
constexpr int kRewindLevels = 5;
constexpr int kLastRepairedLevel = 150;
constexpr int kLastCountedLevel = 1000;  ///< Keeps a damaged save from stalling the start.
constexpr float kStartingIQ = 80;
constexpr int kTestingLevel = 300;
constexpr int kCountedStarts = 10;
constexpr int kStartsCountedWithLevel = 3;

int CampaignProgress() {
    return PrefInfo::GetTotalUnlockedLevel(GameMode::Block);
}

/// True the first time that it is asked about a key.
bool Once(std::string_view key) {
    // The key is marked on asking, not when the work is done, so a caller must act on true at
    // once.
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

/// Early versions could leave the unlocked level behind the stars.
void RepairUnlockedLevel() {
    // Searches downwards for the highest level with stars. If that is 12, the unlocked level
    // becomes at least 13 and levels 1 to 12 are all given three stars.
    int last = kLastRepairedLevel;
    while (last > 0 && PrefInfo::GetStars(last, GameMode::Block) == 0) --last;
    if (last == 0) return;
    PrefInfo::SetTotalUnlockedLevel(std::max(CampaignProgress(), last + 1), GameMode::Block);
    for (int level = 1; level <= last; ++level)
        PrefInfo::SetLevelStats(level, GameMode::Block, kFullStars, true);
}

void WorkOutIQ() {
    float score = kStartingIQ;
    const int last = std::min(CampaignProgress(), kLastCountedLevel);
    for (int level = 1; level <= last; ++level) score += DrawIQGain(level);
    LogError("IQ: {}", score);
    PrefInfo::SetIQ(score);
}

}  // namespace

bool RecordClear(int level, GameMode mode) {
    // Read before anything is written, since having no stars is what marks a first clear.
    const int stars = PrefInfo::GetStars(level, mode);
    // A damaged save may already hold the largest int here; it stays there rather than wrapping round.
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(mode);
    if (stars == 0 && unlocked < std::numeric_limits<int>::max())
        PrefInfo::SetTotalUnlockedLevel(unlocked + 1, mode);
    PrefInfo::SetLevelStats(level, mode, std::max(stars, kFullStars), true);
    // Writes the next level's own stars back, so replaying a level does not wipe the result of the
    // one after it.
    PrefInfo::SetLevelStats(level + 1, mode, PrefInfo::GetStars(level + 1, mode), true);
    return stars == 0;
}

float DrawIQGain(int level) {
    if (level < 100) return Random().Range(0.35f, 0.45f);
    if (level < 200) return Random().Range(0.15f, 0.25f);
    return Random().Range(0.05f, 0.1f);
}

int RewindTarget(int level) {
    const int firstOfPack = (PackOf(level) - 1) * kLevelsPerPack + 1;
    // A level two past the first of its pack goes back only those two, never into the pack before.
    return std::max(firstOfPack, level - kRewindLevels);
}

void Migrate() {
    if (Once("CheckBug")) RepairUnlockedLevel();
    if (Once("IQTest")) WorkOutIQ();
}

void UnlockForTesting() {
    if (Once("YOYOYOTEST")) PrefInfo::SetTotalUnlockedLevel(kTestingLevel, GameMode::Block);
}

void CountNewUserStart() {
    // The mark stays once set, so counting goes on after the player has passed level 1. The count
    // starts at 1 and stops when 11 is stored.
    if (CampaignProgress() == 1) Prefs::SetInt("NewUser", 1);
    const int count = Prefs::GetInt("CountSession", 1);
    if (Prefs::GetInt("NewUser") != 1 || count > kCountedStarts) return;

    IServiceHub& services = Services();
    if (services.IsOnline()) services.LogEvent("Count_InternetConnected_" + Padded(count));
    const std::string event = "Count_Session_" + Padded(count);
    services.LogEvent(event);
    Prefs::SetInt("CountSession", count + 1);
    if (count <= kStartsCountedWithLevel) services.LogEvent(event + "_" + Padded(CampaignProgress()));
}

}  // namespace bw::Progress
