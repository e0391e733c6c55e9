#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace bw {

/// How often an interstitial may show. The campaign is cut into four brackets, and in each one is due after
/// so many level starts or so many seconds, whichever comes first.
struct PacingRules {
    static constexpr int kBracketCount = 4;

    List<int> levels;       ///< How many cleared levels open each bracket; before the first, none shows.
    List<int> plays;        ///< Level starts, by bracket.
    List<int> seconds;      ///< By bracket.
    int rewardSeconds = 0;  ///< Added to the wait after a rewarded video.

    /// From the saved values, where the remote configuration leaves them. A list that is not one of whole
    /// numbers is logged and comes out empty.
    static PacingRules Load();
    /// Reads "3,15,35,60"; nothing unless it has a whole number for every bracket.
    static std::optional<List<int>> ParseList(std::string_view text);
    /// Reads any comma-separated whole numbers, however few.
    static std::optional<List<int>> ParseNumbers(std::string_view text);

    /// Whether an interstitial may show. A list too short for the player's bracket is an error: nothing, with
    /// the reason in `error`. A shorter list still serves the brackets that it reaches.
    std::optional<bool> Allows(int clearedLevels, int levelStarts, double secondsPassed, bool afterReward,
                               std::string& error) const;
};

}  // namespace bw
