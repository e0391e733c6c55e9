/*
 * Composes brain teaser keys from a group, a word and the unpadded number: level 7 gives "Level7",
 * not "Level007".
 */
#include "frame/localize/loc_id.h"

#include <fmt/core.h>

namespace bw::Loc::ID {
namespace {

const char* GroupOf(GameMode mode) {
    return mode == GameMode::IQ ? "Quest" : "Xmas";
}

}  // namespace

std::string Question(GameMode mode, int level) {
    return fmt::format("/{}/Level{}", GroupOf(mode), level);
}

std::string Hint(GameMode mode, int level) {
    return fmt::format("/{}/Hint{}", GroupOf(mode), level);
}

}  // namespace bw::Loc::ID
