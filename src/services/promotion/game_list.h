#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace bw {

/// Dot-separated identifiers, such as "org.example.game": safe in a file name and in an address.
bool IsPackageName(std::string_view text);

/// Another app that the game may recommend.
struct GameData {
    int id = 0;           ///< The index of its built-in picture; it may name none.
    std::string package;  ///< Always a package name.
    std::string url;      ///< Its picture: an http or https address, or empty.

    /// In the data folder.
    std::string PictureFile() const { return package + ".jpg"; }
    // The saved values that count how often it was offered and taken.
    std::string ShowCountKey() const { return "ShowCount_" + package; }
    std::string ClickCountKey() const { return "ClickCount_" + package; }
};

struct GameList {
    List<GameData> list;

    /// Reads `{"list": [{"id": 0, "package": "...", "url": "..."}]}`. An unsafe package costs its entry and
    /// an unsafe address its download; any other text gives nothing.
    static std::optional<GameList> Parse(std::string_view text);
};

}  // namespace bw
