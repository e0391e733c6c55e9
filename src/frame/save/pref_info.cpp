/*
 * Maps each piece of progress to an entry in Prefs. Values kept per level, mode or type get their
 * keys from builders that readers and writers share, so changing a key's format would cut players
 * off from what they have saved. Several getters repair or limit what they read, while the setters
 * store what they are given.
 */
#include "frame/save/pref_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/device/prefs.h"

namespace bw::PrefInfo {
namespace {

constexpr const char* kLastDieTime = "LastDieTime";
constexpr float kDefaultIQ = 85;
constexpr int kNoon = 12;

std::string UnlockedKey(GameMode mode) {
    return "TotalUnlockedLevel_" + EnumName(mode);
}
std::string StatsKey(int level, GameMode mode) {
    return fmt::format("Stats_{}_{}", level, EnumName(mode));
}
std::string HintKey(int level, GameMode mode) {
    return fmt::format("Hint{}_{}", level, EnumName(mode));
}
std::string SkinKey(int type) {
    return fmt::format("Skin{}", type);
}
// The type comes first in the key, the reverse of the parameters: id 4 of type 1 is "Lock_1_4".
std::string LockKey(int id, int type) {
    return fmt::format("Lock_{}_{}", type, id);
}

const char* Designator(int hour) {
    return hour < kNoon ? "AM" : "PM";
}

/// Reads "3/7/2024 14:05:09 PM", with any blanks between the pieces.
std::optional<DateTime> ParseSavedTime(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char designator[3] = {};
    // The widths keep each field short, and two characters plus the terminator just fill
    // designator. A blank in the format also matches no blank at all. %n records how much was
    // consumed and is not counted in the result, so a full match returns 7.
    const int read = std::sscanf(text.c_str(), "%2d /%2d /%4d %2d :%2d :%2d %2s %n", &month, &day, &year,
                                 &hour, &minute, &second, designator, &used);
    // Text with anything but blanks after the designator leaves used short of the size and is
    // refused.
    if (read != 7 || used != static_cast<int>(text.size())) return std::nullopt;
    // The hour is on the 24-hour clock and the designator merely repeats it, so 14 with "AM" is
    // refused.
    if (std::string_view(designator) != Designator(hour)) return std::nullopt;
    return DateTime::Parse(
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second));
}

}  // namespace

int GetTotalUnlockedLevel(GameMode mode) {
    // The default covers a missing value, and max covers a stored 0 or negative one.
    return std::max(1, Prefs::GetInt(UnlockedKey(mode), 1));
}
// Clears, coins and purchases are what a player would miss after a damaged save, so each is kept safe as
// it is written.
void SetTotalUnlockedLevel(int total, GameMode mode) {
    Prefs::SetInt(UnlockedKey(mode), total);
    Prefs::KeepSafe();
}

std::string GetLevelStats(int level, GameMode mode) {
    std::string stats = Prefs::GetString(StatsKey(level, mode));
    // "31" means three stars and unlocked. GetStars takes the first character without a check and
    // relies on this one. The cast is needed because isdigit is undefined for negative char
    // values.
    const bool wellFormed = stats.size() == 2 && std::isdigit(static_cast<unsigned char>(stats[0])) &&
                            (stats[1] == '0' || stats[1] == '1');
    if (wellFormed) return stats;
    return level == 1 ? "01" : "00";
}
int GetStars(int level, GameMode mode) {
    return GetLevelStats(level, mode)[0] - '0';
}
void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked) {
    // The flag prints as 1 or 0. Stars must stay within 0 to 9: a second digit would make three
    // characters, which GetLevelStats reads as never played.
    Prefs::SetString(StatsKey(level, mode), fmt::format("{}{:d}", totalStar, isUnlocked));
}

int GetHeart() {
    return std::max(0, Prefs::GetInt("Heart", kMaxHearts));
}
void SetHeart(int count) {
    Prefs::SetInt("Heart", count);
}

DateTime GetLastDieTime() {
    const std::optional<DateTime> saved = ParseSavedTime(Prefs::GetString(kLastDieTime));
    if (!saved) return DateTime::Now();
    Log("String to date success");
    return *saved;
}
bool HasLastDieTime() {
    return ParseSavedTime(Prefs::GetString(kLastDieTime)).has_value();
}
void SetLastDieTime(DateTime time) {
    // ParseSavedTime must be able to read this back, so change the two together. Both take the
    // designator from the same function.
    Prefs::SetString(kLastDieTime,
                     fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", time.Month(), time.Day(), time.Year(),
                                 time.Hour(), time.Minute(), time.Second(), Designator(time.Hour())));
}

int GetEnergy() {
    return std::max(0, Prefs::GetInt("Energy", kMaxEnergy));
}
void SetEnergy(int count) {
    Prefs::SetInt("Energy", count);
}

float GetIQ() {
    return Prefs::GetFloat("IQ", kDefaultIQ);
}
void SetIQ(float score) {
    Prefs::SetFloat("IQ", score);
}

int GetCoin() {
    return Prefs::GetInt("Coin");
}
void SetCoin(int total) {
    Prefs::SetInt("Coin", total);
    Prefs::KeepSafe();
}
int GetGem() {
    return Prefs::GetInt("Gem");
}
void SetGem(int total) {
    Prefs::SetInt("Gem", total);
    Prefs::KeepSafe();
}

int GetCurrentSkin(int type) {
    return Prefs::GetInt(SkinKey(type));
}
void SetCurrentSkin(int id, int type) {
    Prefs::SetInt(SkinKey(type), id);
}
bool IsUnlocked(int id, int type) {
    // Item 0 needs no stored entry, as the test ends before Prefs is asked.
    return id == 0 || Prefs::GetInt(LockKey(id, type)) != 0;
}
void SetUnlocked(int id, bool active, int type) {
    Prefs::SetInt(LockKey(id, type), active);
    Prefs::KeepSafe();
}

bool IsHint(int level, GameMode mode) {
    return Prefs::GetInt(HintKey(level, mode)) == 1;
}
void SetHint(int level, GameMode mode, bool active) {
    Prefs::SetInt(HintKey(level, mode), active);
}

void OpenGame() {
    Prefs::Increment("GameOpenCount");
}
int GetGameOpenCount() {
    return Prefs::GetInt("GameOpenCount");
}
bool IsOpenAd() {
    return Prefs::GetInt("OpenAd") == 1;
}
void SetOpenAd(bool isOn) {
    Prefs::SetInt("OpenAd", isOn);
}

}  // namespace bw::PrefInfo
