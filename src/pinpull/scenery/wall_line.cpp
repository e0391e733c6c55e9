/*
 * Cuts a wall's line into stretches that know how they join, and gives repeatable variety by
 * place. Colliders and pictures both build on these stretches, so they agree about corners.
 */
#include "pinpull/scenery/wall_line.h"

#include "engine/core/random.h"

namespace bw {
namespace {

/// The cosine of a turn that still counts as a right angle.
constexpr float kSquare = 0.1f;
constexpr float kScatterCellsPerUnit = 100;

}  // namespace

List<Stretch> StretchesOf(const List<Vec2>& line, bool closed) {
    List<Stretch> stretches;
    for (int i = 0; i < line.Count() - (closed ? 0 : 1); ++i)
        stretches.push_back({line[i], line[(i + 1) % line.Count()]});
    for (int i = closed ? 0 : 1; i < stretches.Count(); ++i) {
        // In a closed line the first stretch follows the last, hence the wrap; an open line starts
        // at 1 and never needs it.
        Stretch& before = stretches[(i + stretches.Count() - 1) % stretches.Count()];
        Stretch& after = stretches[i];
        after.isJoined = true;
        before.endsSquare = after.beginsSquare =
            std::abs(Dot(before.Direction(), after.Direction())) < kSquare;
    }
    return stretches;
}

List<Vec2> DrawnIn(List<Vec2> line, float distance) {
    line.front() = MoveTowards(line[0], line[1], distance);
    line.back() = MoveTowards(line.back(), line[line.Count() - 2], distance);
    return line;
}

float Scatter(Vec2 place, int salt) {
    const auto cell = [](float value) {
        // Places are told apart by hundredths of a unit. The narrowing wraps negatives, -1 to
        // 65535, so they cannot spill into the neighbouring bits of the key.
        return uint64_t{static_cast<uint16_t>(std::lround(value * kScatterCellsPerUnit))};
    };
    return RandomStream(cell(place.x) << 32 | cell(place.y) << 16 | static_cast<uint16_t>(salt)).Value();
}

}  // namespace bw
