#include "driver/levels.h"

#include <algorithm>
#include <limits>

#include "driver/playtest.h"
#include "engine/content/content.h"
#include "engine/core/parse.h"
#include "frame/flow/level_manager.h"

namespace bw {
namespace {

void AddLevels(const Content& content, GameMode mode, std::pair<int, int> range,
               std::vector<LevelId>& levels) {
    constexpr std::string_view kSuffix = ".yaml";
    std::vector<int> numbers;
    for (std::string_view path : content.Files("levels/" + EnumName(mode), kSuffix)) {
        const int number =
            ParseInt(path.substr(0, path.size() - kSuffix.size()).substr(path.rfind(' ') + 1)).value_or(0);
        if (path == LevelPath(mode, number) && number >= range.first && number <= range.second)
            numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    for (const int number : numbers) levels.push_back({mode, number});
}

}  // namespace

std::pair<int, int> ParseRange(std::string_view text) {
    const std::vector<std::string_view> ends = Split(text, '-');
    const std::optional<int> first = ParseInt(ends.front());
    const std::optional<int> last = ParseInt(ends.back());
    if (ends.size() > 2 || !first || !last || *last < *first)
        throw UsageError(fmt::format("'{}' is not a range such as 1-40", text));
    return {*first, *last};
}

std::vector<uint64_t> SelectSeeds(std::string_view range, uint64_t single) {
    if (range.empty()) return {single};
    std::vector<uint64_t> seeds;
    const auto [first, last] = ParseRange(range);
    for (int64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

std::vector<LevelId> SelectLevels(const Content& content, const std::vector<std::string>& names) {
    constexpr std::pair kAll{1, std::numeric_limits<int>::max()};
    std::vector<LevelId> levels;
    for (int mode = 0; names.empty() && mode < kModeCount; ++mode)
        AddLevels(content, static_cast<GameMode>(mode), kAll, levels);
    for (const std::string& name : names) {
        const std::vector<std::string_view> pieces = Split(name, ':');
        const std::optional<GameMode> mode = ParseEnum<GameMode>(pieces[0]);
        const size_t before = levels.size();
        if (mode && pieces.size() <= 2)
            AddLevels(content, *mode, pieces.size() == 2 ? ParseRange(pieces[1]) : kAll, levels);
        if (levels.size() == before) throw UsageError(fmt::format("there is no level '{}'", name));
    }
    return levels;
}

}  // namespace bw
