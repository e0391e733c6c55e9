#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/node.h"

namespace bw {

/// The game's read-only files, by path relative to the content folder ("levels/Block/Level 3.yaml").
/// Everything is parsed once and kept, so one Content can serve many worlds in turn.
class Content {
public:
    /// `folders` are searched in order: the hand-written content, then what the build derives or installs.
    explicit Content(std::vector<std::string> folders);

    /// Adds a file that exists only in memory and hides one of the same path.
    void AddFile(std::string path, std::string text);

    /// False also for a path that would leave the content folder.
    bool Exists(std::string_view path) const;
    /// The file's place on disk, for libraries that open files themselves; empty when it is not there.
    std::string Locate(std::string_view path) const;
    /// The paths of all files below a folder that end in `suffix`, sorted.
    std::vector<std::string> Files(std::string_view folder, std::string_view suffix) const;

    // These throw a ContentError for a missing or malformed file.
    std::string Read(std::string_view path) const;
    const Node& Document(std::string_view path);
    /// A document that describes an object tree, with every prefab, parameter and override worked in.
    const Node& Template(std::string_view path);

    /// Drops what is kept of one file, so that hundreds of played levels do not pile up in memory.
    void Forget(std::string_view path);
    /// The paths that `Template` has been asked for, so that a check can load the prefabs that fields name.
    std::vector<std::string> KnownTemplates() const;
    /// Likewise for `Document`.
    std::vector<std::string> KnownDocuments() const;
    const std::vector<std::string>& Folders() const { return folders_; }

    /// The T made from that file by `T(Content&, const std::string& path)`, made on first use and kept.
    template <class T>
    const T& Asset(const std::string& path) {
        std::shared_ptr<const void>& slot = assets_[{typeid(T), path}];
        if (!slot) slot = std::make_shared<const T>(*this, path);
        return *static_cast<const T*>(slot.get());
    }

    /// A layer given by number or by its name in "layers.yaml".
    int Layer(const Node& node);

private:
    std::vector<std::string> folders_;
    std::map<std::string, std::string, std::less<>> memoryFiles_;
    mutable std::map<std::string, std::string, std::less<>> located_;
    std::map<std::string, Node, std::less<>> documents_;
    std::map<std::string, Node, std::less<>> templates_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

/// The current world's.
Content& GameContent();

}  // namespace bw
