/*
 * Turns the remote list's text into entries fit for building file names, saved-value keys and
 * downloads. Packages and addresses are checked here as the list is read, so `GameData` can join a
 * package into a name without looking at it again. A bad entry is dropped or loses its picture
 * while the rest still load.
 */
#include "services/promotion/game_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "services/support/json.h"
#include "services/support/web.h"

namespace bw {
namespace {

constexpr size_t kLongestPackageName = 150;

bool IsLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && IsLetter(text[0]) && std::ranges::all_of(text, [](char letter) {
        return IsLetter(letter) || (letter >= '0' && letter <= '9') || letter == '_';
    });
}

}  // namespace

bool IsPackageName(std::string_view text) {
    return text.size() <= kLongestPackageName && std::ranges::all_of(Split(text, '.'), IsIdentifier);
}

std::optional<GameList> GameList::Parse(std::string_view text) {
    const Json document = ParseJsonObject(text);
    if (!document.contains("list") || !document["list"].is_array()) return std::nullopt;
    GameList games;
    for (const Json& entry : document["list"]) {
        const std::string id = MemberText(entry, "id");
        // `MemberText` makes 3 and "3" read alike. A missing or empty id means picture 0, while
        // one that is not a number, such as "x", becomes -1.
        GameData game{id.empty() ? 0 : ParseInt(id).value_or(-1), MemberText(entry, "package"),
                      MemberText(entry, "url")};
        if (!IsPackageName(game.package)) {
            LogWarning("Ignoring a promoted app whose package is not a package name");
            continue;
        }
        // Comes after the package check, so that the log shows only a well-formed name. The entry
        // itself stays in the list.
        if (!game.url.empty() && !IsWebAddress(game.url)) {
            LogWarning("Ignoring the picture of {}: its address is not http or https", game.package);
            game.url.clear();
        }
        games.list.push_back(std::move(game));
    }
    return games;
}

}  // namespace bw
