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
    const std::optional<List<int>> list = PacingRules::ParseList(Prefs::GetString(key, fallback));
    if (!list) LogError("The saved {} is not a list of numbers", key);
    return list.value_or(List<int>());
}

}  // namespace

PacingRules PacingRules::Load() {
    Log("ADADAD:{}", Prefs::GetString("AdSetting_level", kDefaultLevels));
    return {LoadList("AdSetting_level", kDefaultLevels), LoadList("AdSetting_play", kDefaultPlays),
            LoadList("AdSetting_time_normal", kDefaultSeconds),
            Prefs::GetInt("AdSetting_time_reward", kDefaultRewardSeconds)};
}

std::optional<List<int>> PacingRules::ParseList(std::string_view text) {
    List<int> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        const std::optional<int> number = ParseInt(Trimmed(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.Count() < kBracketCount) return std::nullopt;
    return numbers;
}

bool PacingRules::Allows(int clearedLevels, int levelStarts, double secondsPassed, bool afterReward) const {
    int bracket = -1;
    while (bracket + 1 < kBracketCount && clearedLevels >= levels[bracket + 1]) ++bracket;
    if (bracket < 0) return false;
    const double wait = static_cast<double>(seconds[bracket]) + (afterReward ? rewardSeconds : 0);
    Log("CHECK TIME : count: {} \ttime: {}", levelStarts, wait);
    return levelStarts >= plays[bracket] || secondsPassed >= wait;
}

}  // namespace bw
