#pragma once

#include <string>
#include <vector>

namespace bw::platform {

/// The folders that hold the game's content, in search order, for a program in the build folder (the source's
/// `content/`, then what the build derived) or an installed one (`content/` beside it).
/// `handWritten` stands in for the source's folder when given.
std::vector<std::string> ContentFolders(const std::string& handWritten = {});

/// The user's folder for the game's saves and log; empty when the system names none.
std::string DefaultDataFolder();

}  // namespace bw::platform
