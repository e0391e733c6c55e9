/*
 * Decides whether an interstitial is due from the player's progress, the level starts and the
 * seconds passed. Load builds the rules from saved text, with defaults for missing keys, and
 * tolerates short lists; Allows then reports an error only if the player's bracket needs a missing
 * entry. ParseList is the strict counterpart, refusing text with fewer than four numbers.
 */
#include "services/ads/pacing_rules.h"

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/device/prefs.h"

namespace bw {
namespace {

constexpr const char* kDefaultLevels = "3,15,35,60,100";
constexpr const char* kDefaultPlays = "3,2,2,2,2";
constexpr const char* kDefaultSeconds = "45,45,50,55,55";
constexpr int kDefaultRewardSeconds = 15;

List<int> LoadList(const char* key, const char* fallback) {
    const std::optional<List<int>> list = PacingRules::ParseNumbers(Prefs::GetString(key, fallback));
    if (!list) LogError("The saved {} is not a list of numbers", key);
    // An unreadable list becomes empty instead of falling back to the defaults, so Allows later
    // fails with a reason.
    return list.value_or(List<int>());
}

}  // namespace

PacingRules PacingRules::Load() {
    Log("ADADAD:{}", Prefs::GetString("AdSetting_level", kDefaultLevels));
    return {LoadList("AdSetting_level", kDefaultLevels), LoadList("AdSetting_play", kDefaultPlays),
            LoadList("AdSetting_time_normal", kDefaultSeconds),
            Prefs::GetInt("AdSetting_time_reward", kDefaultRewardSeconds)};
}

std::optional<List<int>> PacingRules::ParseNumbers(std::string_view text) {
    List<int> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(Trimmed(piece));
        // One bad piece rejects the whole text, since dropping it would shift later numbers into
        // the wrong brackets.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<List<int>> PacingRules::ParseList(std::string_view text) {
    std::optional<List<int>> numbers = ParseNumbers(text);
    if (numbers && numbers->Count() < kBracketCount) return std::nullopt;
    return numbers;
}

std::optional<bool> PacingRules::Allows(int clearedLevels, int levelStarts, double secondsPassed,
                                        bool afterReward, std::string& error) const {
    // Each entry is read only when the player's bracket needs it, so that a short list fails only there.
    const auto entry = [&error](const List<int>& list, int index, const char* name) -> std::optional<int> {
        if (index < list.Count()) return list[index];
        error = fmt::format("the {} list has no entry {}", name, index);
        return std::nullopt;
    };
    const std::optional<int> first = entry(levels, 0, "level");
    if (!first) return std::nullopt;
    if (clearedLevels < *first) return false;
    // Finds the last bracket whose threshold is reached, so levels must ascend. With 3,15,35,60
    // and 20 cleared levels, 15 is passed and 35 stops the loop, giving bracket 1.
    int bracket = 0;
    for (; bracket + 1 < kBracketCount; ++bracket) {
        const std::optional<int> next = entry(levels, bracket + 1, "level");
        if (!next) return std::nullopt;
        if (clearedLevels < *next) break;
    }
    const std::optional<int> normal = entry(seconds, bracket, "time");
    if (!normal) return std::nullopt;
    // In bracket 1 of the defaults the wait is 45 seconds, or 45 + 15 = 60 after a rewarded video.
    const double wait = static_cast<double>(*normal) + (afterReward ? rewardSeconds : 0);
    Log("CHECK TIME : count: {} \ttime: {}", levelStarts, wait);
    // Read before either condition is tested, so a short play list is an error even when enough
    // time has passed.
    const std::optional<int> starts = entry(plays, bracket, "play");
    if (!starts) return std::nullopt;
    return levelStarts >= *starts || secondsPassed >= wait;
}

}  // namespace bw
