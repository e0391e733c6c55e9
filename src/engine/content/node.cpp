/*
 * Parses YAML into a tree of Nodes and gives checked access to it. Parse loads the text with
 * yaml-cpp, and the Converter copies the result recursively, noting file and line on each node.
 * The accessors read that copy, and what they refuse ends in Fail, which puts the place before the
 * message. Nodes of one parse share a single string for the file name.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/core/parse.h"

namespace bw {
namespace {

/// Turns the parser's tree into ours. The limits stop aliases that contain or multiply themselves.
class Converter {
public:
    explicit Converter(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Node At(int zeroBasedLine) const { return {.file = file_, .line = std::max(zeroBasedLine, 0) + 1}; }

    Node Convert(const YAML::Node& yaml, int depth) {
        Node node = At(yaml.Mark().line);
        // The count goes up on each visit, so an alias used ten times counts its whole content ten
        // times.
        if (depth > kMaxDepth || ++count_ > kMaxNodes)
            node.Fail("the file is nested too deeply or too large");
        if (yaml.IsScalar()) {
            node.kind = Node::Kind::Scalar;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            // The kind must be set before the loop, because Find sees no entries in a node that is
            // not a map, and repeated keys would pass.
            node.kind = Node::Kind::Map;
            for (const auto& pair : yaml) {
                const Node key = Convert(pair.first, depth + 1);
                if (node.Find(key.AsText())) key.Fail(fmt::format("'{}' is given twice", key.text));
                Node& value = node.items.emplace_back(Convert(pair.second, depth + 1));
                value.key = key.text;
                value.line = key.line;
            }
        }
        return node;
    }

private:
    static constexpr int kMaxDepth = 100;
    static constexpr int kMaxNodes = 200'000;

    std::shared_ptr<const std::string> file_;
    int count_ = 0;
};

[[noreturn]] void Expected(const Node& node, std::string_view what) {
    // Gives messages such as "expected a number for 'speed', found 'fast'". List items have no key
    // and go without the middle part.
    const std::string subject = node.key.empty() ? "" : fmt::format(" for '{}'", node.key);
    const std::string found = node.IsScalar() ? fmt::format("'{}'", node.text)
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    node.Fail(fmt::format("expected {}{}, found {}", what, subject, found));
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
    Converter converter(file);
    try {
        // Only the parser's own exceptions are translated below; a ContentError from Convert
        // already names its place and passes through.
        return converter.Convert(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        converter.At(error.mark.line).Fail(error.msg);
    }
}

const std::string& Node::AsText() const {
    if (!IsScalar()) Expected(*this, "a text");
    return text;
}

bool Node::AsBool() const {
    // Just these two spellings count, so "yes" and "True" are refused. A parsed list or map has no
    // text and fails here too.
    if (text != "true" && text != "false") Expected(*this, "true or false");
    return text == "true";
}

int Node::AsInt() const {
    const std::optional<int> value = ParseInt(text);
    if (!value) Expected(*this, "a whole number");
    return *value;
}

float Node::AsFloat() const {
    const std::optional<float> value = ParseFloat(text);
    if (!value) Expected(*this, "a number");
    return *value;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) Expected(*this, "a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) Expected(*this, "a map");
    return items;
}

const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Node::key);
    // A node that is not a map gives null, not an error; callers that need a map go through AsMap
    // or At. The pointer lasts until the items change.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::Find(std::string_view name) {
    // Without as_const this would call itself forever. Casting the const away is allowed because
    // this node is not const.
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::At(std::string_view name) const {
    // Called for its check alone, so that a list or text is reported as the wrong kind and not as
    // a missing key.
    AsMap();
    const Node* found = Find(name);
    if (!found) Fail(fmt::format("'{}' is missing", name));
    return *found;
}

void Node::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(names, entry.key) == names.end())
            entry.Fail(fmt::format("unknown key '{}'", entry.key));
    }
}

std::string Node::Place() const {
    // Nodes built in code may have no file.
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

}  // namespace bw
