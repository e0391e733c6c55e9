#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// Something is wrong in a content file. The message begins with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a content file that remembers where it was written. Every accessor that meets the wrong kind of
/// value throws a ContentError that names the place.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;          ///< The name under which a map holds this node.
    std::string text;         ///< A scalar's value.
    std::vector<Node> items;  ///< A list's or a map's entries, in the order written.
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Parses YAML; `file` is the name for messages.
    static Node Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// Null counts as an empty list or map.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// A map's entry; null when it has none.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// A map's entry, which must be there.
    const Node& At(std::string_view name) const;
    /// Refuses a map that has any other key, so that a typing mistake never passes in silence.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;
};

}  // namespace bw
