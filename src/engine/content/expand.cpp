/*
 * Expands an object-tree file into plain nodes by recursion. ExpandFile fills in a file's
 * parameters and hands the body to Expand, which first expands the prefab named by `use`, if there
 * is one, and then lays the written entries over the result with Apply. Apply sends children
 * through AddChildren back to Expand, so what a file adds or changes meets a base that is already
 * complete. One Expander serves one template, and its object count runs across the whole
 * recursion.
 */
#include "engine/content/expand.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/content/content.h"
#include "engine/content/parameters.h"
#include "engine/core/parse.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

constexpr int kMaxDepth = 64;
// Counts calls of Expand, so an object made from a prefab costs at least two: one for itself and
// one for the prefab's body.
constexpr int kMaxObjects = 20'000;

std::optional<Node> Take(Node& map, std::string_view key) {
    Node* found = map.Find(key);
    if (!found) return std::nullopt;
    // Moved out before the erase, which shifts the later entries and leaves `found` pointing at
    // something else.
    Node taken = std::move(*found);
    map.items.erase(map.items.begin() + (found - map.items.data()));
    return taken;
}

/// A map of "time: value". Two of these shuffled together would make no sense.
bool IsTimeline(const Node& map) {
    const auto isKey = [](const Node& entry) {
        return entry.key[0] >= '0' && entry.key[0] <= '9' && !entry.IsMap();
    };
    return !map.items.empty() && std::all_of(map.items.begin(), map.items.end(), isKey);
}

/// Maps merge key by key; anything else replaces what was there.
void Override(Node& map, const Node& entry) {
    map.kind = Node::Kind::Map;
    Node* old = map.Find(entry.key);
    // {speed: 2, size: 1} overridden by {speed: 3} gives {speed: 3, size: 1}. A null entry leaves
    // an old value alone, so naming an inherited component without fields keeps its fields, but it
    // is added where nothing was, which gives a new component without fields. A timeline replaces
    // the old one whole.
    if (!old) {
        map.items.push_back(entry);
    } else if (old->IsMap() && entry.IsMap() && !IsTimeline(entry)) {
        for (const Node& inner : entry.items) Override(*old, inner);
    } else if (!entry.IsNull()) {
        *old = entry;
    }
}

Node& ChildrenOf(Node& object) {
    // The reference returned points into the object's items, so it holds only until an entry is
    // added to or taken from that object.
    if (!object.Find("children"))
        object.items.push_back({Node::Kind::List, "children", {}, {}, object.file, object.line});
    return *object.Find("children");
}

/// The shallowest descendant of that name.
Node* FindDescendant(Node& object, std::string_view name) {
    std::vector<Node*> queue{&object};
    // Goes by index because the queue grows during the loop. Reading "name" with At relies on
    // Expand having given each child a name.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* children = queue[i]->Find("children");
        if (!children) continue;
        for (Node& child : children->items) {
            if (child.At("name").text == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

std::string_view FolderOf(std::string_view path) {
    // "prefabs/doors/Iron.yaml" gives "prefabs/doors/". Without a slash, rfind returns npos, which
    // wraps to 0 when one is added, and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string_view StemOf(std::string_view path) {
    path.remove_prefix(FolderOf(path).size());
    return path.substr(0, path.rfind('.'));
}

void NameIfUnnamed(Node& object, std::string_view name) {
    if (!object.Find("name"))
        object.items.push_back({Node::Kind::Scalar, "name", std::string(name), {}, object.file, object.line});
}

class Expander {
public:
    explicit Expander(Content& content) : content_(content) {}

    /// The object that a file describes, with the parameters that `instance` gives.
    Node ExpandFile(std::string_view path, Node& instance, int depth) {
        // This also removes the parameters it used from `instance`. What stays there is laid over
        // the result by the caller's Apply, where a key that is neither known nor passed on is an
        // error.
        Node body = ApplyParameters(content_.Document(path), instance);
        if (body.Find("use")) {
            // Parameters that this prefab does not know are meant for the one it builds on.
            std::erase_if(instance.items, [&](const Node& entry) {
                const bool passOn =
                    !IsObjectKey(entry.key) && entry.key != "set" && !FindComponentType(entry.key);
                if (passOn) Override(body, entry);
                return passOn;
            });
        }
        // Must be asked before the body is moved away, and before Expand names the object after
        // its first component. A file with `use` keeps the name that its base brings.
        const bool named = body.Find("name") || body.Find("use");
        Node object = Expand(std::move(body), depth + 1);
        if (!named) {
            Take(object, "name");
            NameIfUnnamed(object, StemOf(path));
        }
        return object;
    }

private:
    Node Expand(Node written, int depth) {
        if (!written.IsMap()) written.Fail("expected an object: a map of its name, components and children");
        if (++objects_ > kMaxObjects) written.Fail("the file makes too many objects");
        Node object{.kind = Node::Kind::Map};
        // `use` has to leave the map, or Apply would refuse it as an unknown component. Likewise
        // ExpandFile must run before Apply, as it takes the parameters out of `written`.
        if (const std::optional<Node> use = Take(written, "use")) {
            if (depth > kMaxDepth) use->Fail(fmt::format("prefab '{}' includes itself", use->text));
            object = ExpandFile(FindPrefab(*use), written, depth);
        }
        // Set after the prefab's result has come in, so that errors about the object point to
        // where it is used rather than into the prefab.
        object.file = written.file;
        object.line = written.line;
        Apply(written, object, depth);
        const auto component =
            std::ranges::find_if(object.items, [](const Node& entry) { return !IsObjectKey(entry.key); });
        NameIfUnnamed(object, component == object.items.end() ? "Object" : std::string(component->key));
        return object;
    }

    /// Lays what is written over an expanded object.
    void Apply(const Node& written, Node& object, int depth) {
        for (const Node& entry : written.AsMap()) {
            if (entry.key == "set") continue;
            if (entry.key == "children") {
                AddChildren(entry, ChildrenOf(object), depth);
            } else if (IsObjectKey(entry.key)) {
                // A null here would otherwise be stored as the value when the object has no such
                // key yet.
                if (!entry.IsNull()) Override(object, entry);
            } else if (!FindComponentType(entry.key)) {
                entry.Fail(fmt::format("unknown component or parameter '{}'", entry.key));
            } else if (entry.text == "none") {
                Take(object, entry.key);
            } else {
                Override(object, entry);
            }
        }
        // Comes after the other entries so that a change can also reach children added just above.
        // Each step of "Frame/Handle" finds the shallowest descendant of that name, not
        // necessarily a direct child, and the change may itself hold components, children or a
        // further `set`.
        const Node* changes = written.Find("set");
        if (!changes) return;
        for (const Node& change : changes->AsMap()) {
            Node* target = &object;
            for (const std::string_view step : Split(change.key, '/')) {
                target = FindDescendant(*target, step);
                if (!target) change.Fail(fmt::format("there is no object '{}' to change", change.key));
            }
            Apply(change, *target, depth);
        }
    }

    void AddChildren(const Node& written, Node& children, int depth) {
        // Lists within lists end up flat, and a null child adds nothing.
        if (!written.IsMap()) {
            for (const Node& child : written.AsList()) AddChildren(child, children, depth);
            return;
        }
        Node shared = written;
        const std::optional<Node> each = Take(shared, "each");
        if (!each) {
            children.items.push_back(Expand(std::move(shared), depth + 1));
            return;
        }
        // Each variation is laid over its own copy of the shared keys: {Lamp: {size: 1}} with
        // variations {name: A} and {name: B} makes two lamps. Going back through AddChildren
        // instead of Expand lets a variation bring its own `each`, so two variations with three
        // each make six children.
        for (const Node& variation : each->AsList()) {
            Node one = shared;
            one.line = variation.line;
            one.file = variation.file;
            for (const Node& entry : variation.AsMap()) Override(one, entry);
            AddChildren(one, children, depth);
        }
    }

    std::string FindPrefab(const Node& use) {
        // Nearest folder first. In "prefabs/doors/Gate.yaml", `use: Iron` tries
        // "prefabs/doors/Iron.yaml" before "prefabs/Iron.yaml". In between comes the folder of the
        // prefab that the file itself starts from, so a level with `use: block/Base` at its top
        // finds the neighbours of Base by their short names.
        std::vector<std::string> folders;
        if (use.file->starts_with("prefabs/")) folders.emplace_back(FolderOf(*use.file));
        if (const Node* rootUse = content_.Document(*use.file).Find("use")) {
            folders.push_back(fmt::format("prefabs/{}", FolderOf(rootUse->text)));
        }
        folders.emplace_back("prefabs/");
        for (const std::string& folder : folders) {
            std::string path = fmt::format("{}{}.yaml", folder, use.AsText());
            if (content_.Exists(path)) return path;
        }
        use.Fail(fmt::format("unknown prefab '{}'", use.text));
    }

    Content& content_;
    int objects_ = 0;
};

}  // namespace

bool IsObjectKey(std::string_view key) {
    // A key missing here must be a component type, or Apply refuses it.
    static constexpr std::array<std::string_view, 10> kKeys{"name",   "at",  "z",     "angle",    "scale",
                                                            "active", "tag", "layer", "children", "proof"};
    return std::ranges::find(kKeys, key) != kKeys.end();
}

Node ExpandTemplate(Content& content, std::string_view path) {
    const Node& document = content.Document(path);
    Node noArguments{.kind = Node::Kind::Map, .file = document.file, .line = document.line};
    // The empty map gives no arguments, so a file with a required parameter cannot be expanded by
    // itself. Expand leaves no object without a name, which the lookup below depends on.
    Node object = Expander(content).ExpandFile(path, noArguments, 0);
    // A level is known by its own file, not by the prefab that it starts from.
    if (!document.Find("name") && !path.starts_with("prefabs/")) object.Find("name")->text = StemOf(path);
    return object;
}

}  // namespace bw
