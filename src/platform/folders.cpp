#include "platform/folders.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

namespace bw::platform {
namespace {

/// Takes over a path that SDL has allocated.
std::string Adopt(char* path) {
    std::string text = path ? path : "";
    SDL_free(path);
    return text;
}

}  // namespace

std::vector<std::string> ContentFolders(const std::string& handWritten) {
    const std::filesystem::path home = Adopt(SDL_GetBasePath());

    // The build leaves this note beside its programs. An installed game has none.
    std::string source = handWritten;
    if (std::ifstream note(home / "content-source.txt"); source.empty()) std::getline(note, source);

    std::vector<std::string> folders;
    if (!source.empty()) folders.push_back(source);
    folders.push_back(home / "content");
    return folders;
}

std::string DefaultDataFolder() {
    return Adopt(SDL_GetPrefPath("", "Brimwold"));
}

}  // namespace bw::platform
