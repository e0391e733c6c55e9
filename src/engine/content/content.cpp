/*
 * Finds the game's files in memory or in a list of folders, and keeps what has been parsed. Locate
 * turns a path into a place on disk, Read gets the text, Document parses it once, and Template
 * keeps the expanded form apart. Text in memory goes before a file on disk with the same path.
 * References to documents and templates last only until AddFile or Forget drops the entry.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/expand.h"
#include "engine/core/parse.h"
#include "engine/scene/object.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

bool StaysInside(std::string_view path) {
    // The explicit length of 2 keeps the zero character in the set, where a plain literal would
    // end before it.
    if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    // An empty step comes from a leading or double slash, so `/a` and `a//b` are refused as well
    // as `a/../b`.
    return std::ranges::none_of(Split(path, '/'),
                                [](std::string_view step) { return step.empty() || step == ".."; });
}

// Returns copies, so a caller can call Forget while going through them.
std::vector<std::string> PathsOf(const std::map<std::string, Node, std::less<>>& nodes) {
    std::vector<std::string> paths;
    paths.reserve(nodes.size());
    for (const auto& [path, node] : nodes) paths.push_back(path);
    return paths;
}

}  // namespace

Content::Content(std::vector<std::string> folders) : folders_(std::move(folders)) {}

void Content::AddFile(std::string path, std::string text) {
    // Only a file that has been read can have gone into a template.
    if (documents_.erase(path) > 0) templates_.clear();
    memoryFiles_[std::move(path)] = std::move(text);
}

bool Content::Exists(std::string_view path) const {
    return documents_.contains(path) || memoryFiles_.contains(path) || !Locate(path).empty();
}

std::string Content::Locate(std::string_view path) const {
    if (const auto known = located_.find(path); known != located_.end()) return known->second;
    if (!StaysInside(path)) return {};
    for (const std::string& folder : folders_) {
        std::string place = fmt::format("{}/{}", folder, path);
        std::error_code ignored;
        // The first folder that has the file wins. Only a hit is remembered, so a file that turns
        // up later is still found.
        if (fs::is_regular_file(place, ignored)) return located_[std::string(path)] = std::move(place);
    }
    return {};
}

std::vector<std::string> Content::Files(std::string_view folder, std::string_view suffix) const {
    // The set lists a path once, in sorted order, even when several roots have it.
    std::set<std::string> found;
    for (const auto& [path, text] : memoryFiles_) {
        if (path.starts_with(fmt::format("{}/", folder)) && path.ends_with(suffix)) found.insert(path);
    }
    for (const std::string& root : folders_) {
        std::error_code missing;
        for (const auto& entry :
             fs::recursive_directory_iterator(fmt::format("{}/{}", root, folder), missing)) {
            // Cuts off the root and its slash: under `data`, `data/rigs/hero.yaml` becomes
            // `rigs/hero.yaml`.
            const std::string path = entry.path().generic_string().substr(root.size() + 1);
            if (entry.is_regular_file() && path.ends_with(suffix)) found.insert(path);
        }
    }
    return {found.begin(), found.end()};
}

std::string Content::Read(std::string_view path) const {
    if (const auto found = memoryFiles_.find(path); found != memoryFiles_.end()) return found->second;
    // An unknown path gives an empty place, which cannot be opened and so ends in the error below.
    std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}:1: the file is missing or cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const Node& Content::Document(std::string_view path) {
    if (const auto found = documents_.find(path); found != documents_.end()) return found->second;
    // Adding to a map leaves its other entries where they are, so references given out earlier
    // still hold.
    return documents_.emplace(path, Node::Parse(Read(path), std::string(path))).first->second;
}

const Node& Content::Template(std::string_view path) {
    if (const auto found = templates_.find(path); found != templates_.end()) return found->second;
    return templates_.emplace(path, ExpandTemplate(*this, path)).first->second;
}

// Drops that path alone; unlike AddFile, it leaves all other templates as they are.
void Content::Forget(std::string_view path) {
    templates_.erase(std::string(path));
    documents_.erase(std::string(path));
}

std::vector<std::string> Content::KnownTemplates() const {
    return PathsOf(templates_);
}

std::vector<std::string> Content::KnownDocuments() const {
    return PathsOf(documents_);
}

int Content::Layer(const Node& node) {
    // A number is taken as it is, while a name leads to its entry in `layers.yaml`. A number out
    // of range is then reported where it is written.
    const Node* named = ParseInt(node.AsText()) ? &node : Document("layers.yaml").At("names").Find(node.text);
    if (!named) node.Fail(fmt::format("unknown layer '{}'", node.text));
    const int layer = named->AsInt();
    if (layer < 0 || layer >= kLayerCount)
        named->Fail(fmt::format("layers run from 0 to {}", kLayerCount - 1));
    return layer;
}

}  // namespace bw
