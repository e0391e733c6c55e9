/*
 * Turns the texts of the command line into levels, seeds and paces. Ranges go through ParseRange,
 * except for paces, which have fractions and steps of their own. Text that does not fit ends in a
 * UsageError that quotes it.
 */
#include "driver/levels.h"

#include <algorithm>
#include <cmath>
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
        // The number is what follows the last space in the file's name; a name without one becomes
        // 0, below the 1 where kAll starts.
        const int number =
            ParseInt(path.substr(0, path.size() - kSuffix.size()).substr(path.rfind(' ') + 1)).value_or(0);
        // The path must also be the very one that the game would ask for, so a file with another
        // spelling of the number is left out.
        if (path == LevelPath(mode, number) && number >= range.first && number <= range.second)
            numbers.push_back(number);
    }
    // By number, since names sorted as text would put 10 before 2.
    std::ranges::sort(numbers);
    for (const int number : numbers) levels.push_back({mode, number});
}

}  // namespace

std::pair<int, int> ParseRange(std::string_view text) {
    const std::vector<std::string_view> ends = Split(text, '-');
    // A single number has no dash, so front and back are the same piece and "7" becomes 7 to 7.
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
    // The counter is wider than the int ends, so it can step past the largest int and leave the
    // loop.
    for (int64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

std::vector<float> SelectPaces(std::string_view text) {
    constexpr float kStep = 0.1f;
    const auto pace = [&](std::string_view number) {
        const std::optional<float> value = ParseFloat(number);
        if (!value || !std::isfinite(*value) || *value <= 0)
            throw UsageError(fmt::format("'{}' is not a pace such as 1.5, 1.15,2.2, 1-3 or 1-3/0.25", text));
        return *value;
    };
    std::vector<float> paces;
    for (const std::string_view item : Split(text, ',')) {
        const std::vector<std::string_view> step = Split(item, '/');
        const std::vector<std::string_view> ends = Split(step.front(), '-');
        // An empty text is no pace, so this call throws the usual message. A step without a range,
        // as in "1/0.25", is refused here too.
        if (step.size() > 2 || ends.size() > 2 || (step.size() == 2 && ends.size() == 1)) pace("");
        const float first = pace(ends.front());
        const float last = pace(ends.back());
        const float by = step.size() == 2 ? pace(step.back()) : kStep;
        if (last < first) pace("");
        // Counted in steps rather than summed, so that 1-3 ends on 3 and not just short of it.
        const int steps = static_cast<int>(std::floor((last - first) / by + 1e-3f));
        // Both ends are included: 1-3/0.25 has 8 steps and gives 9 paces, and a single pace has 0
        // steps and gives one. Rounding to four decimals removes the float error of the
        // multiplication.
        for (int i = 0; i <= steps; ++i) paces.push_back(std::round((first + by * i) * 1e4f) / 1e4f);
    }
    return paces;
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
        // An unknown mode, a second colon and a range without levels all add nothing, so this one
        // test covers them.
        if (levels.size() == before) throw UsageError(fmt::format("there is no level '{}'", name));
    }
    return levels;
}

}  // namespace bw
