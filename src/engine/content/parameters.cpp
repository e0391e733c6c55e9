/*
 * Replaces "$name" and "${name}" in a prefab by the values an instance gives or by the declared
 * defaults. ApplyParameters settles each declared parameter in turn, stores it in a Filler, and
 * then lets the Filler copy the body with the references filled in. Parameters it knows are
 * removed from the instance; the rest stays for the caller.
 */
#include "engine/content/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace bw {
namespace {

/// Prefabs that double a value at every step would otherwise fill the memory.
constexpr size_t kMaxSize = 1'000'000;

size_t SizeOf(const Node& node) {
    size_t size = 1 + node.text.size();
    for (const Node& item : node.items) size += SizeOf(item);
    return size;
}

bool IsWholeReference(std::string_view text) {
    // The rest of the text is then the name, so "$a$b" asks for a parameter called "a$b". "$5"
    // stays plain text.
    return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
}

class Filler {
public:
    void Define(const std::string& name, Node value) {
        value.key = name;
        values_.items.push_back(std::move(value));
    }

    Node Fill(const Node& node) {
        Node filled{node.kind, {}, {}, {}, node.file, node.line};
        if (IsWholeReference(node.text)) {
            filled = Lookup(node, node.text.substr(1));
        } else {
            filled.text = FillText(node, node.text);
        }
        // Must follow the lookup, whose copy brings the parameter's own name as key: `speed: $v`
        // would otherwise end up under "v". Value, file and line stay those of the place that gave
        // them.
        filled.key =
            IsWholeReference(node.key) ? Lookup(node, node.key.substr(1)).AsText() : FillText(node, node.key);
        for (const Node& item : node.items) {
            Node value = Fill(item);
            // A parameter without a value takes its entry with it.
            if (!value.IsNull() || item.IsNull()) filled.items.push_back(std::move(value));
        }
        return filled;
    }

private:
    const Node& Lookup(const Node& where, std::string_view name) {
        const Node* value = values_.Find(name);
        if (!value) where.Fail(fmt::format("unknown parameter '{}'", name));
        // Adds up over all lookups of this Filler and is checked before the value is copied.
        size_ += SizeOf(*value);
        if (size_ > kMaxSize) where.Fail(fmt::format("parameter '{}' has grown too large", name));
        return *value;
    }

    std::string FillText(const Node& where, std::string text) {
        for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            // With n = 12, "Door ${n}!" has its braces at 6 and 8, becomes "Door 12!" and goes on
            // at 7. Skipping what was inserted means a "${" inside a value is not filled again.
            const size_t close = text.find('}', open);
            if (close == std::string::npos) where.Fail("'${' lacks its closing brace");
            const Node& value = Lookup(where, text.substr(open + 2, close - open - 2));
            const std::string inserted = value.IsNull() ? "" : value.AsText();
            text.replace(open, close - open + 1, inserted);
            open += inserted.size();
        }
        return text;
    }

    Node values_{.kind = Node::Kind::Map};
    size_t size_ = 0;
};

}  // namespace

Node ApplyParameters(const Node& prefab, Node& instance) {
    Node body = prefab;
    const Node* declared = prefab.Find("params");
    // Without declared parameters the body is returned as written, with dollar signs left alone.
    if (!declared) return body;
    std::erase_if(body.items, [](const Node& entry) { return entry.key == "params"; });

    Filler filler;
    for (const Node& parameter : declared->AsMap()) {
        // A given null counts as not given and leads to the default. The value is copied by Define
        // before the erase below, which would leave `given` dangling.
        const Node* given = instance.Find(parameter.key);
        if (given && !given->IsNull()) {
            filler.Define(parameter.key, *given);
        } else if (parameter.text == "required") {
            instance.Fail(fmt::format("{} needs '{}'", *prefab.file, parameter.key));
        } else {
            filler.Define(parameter.key, filler.Fill(parameter));  // A default may use earlier parameters.
        }
        std::erase_if(instance.items, [&](const Node& entry) { return entry.key == parameter.key; });
    }
    return filler.Fill(body);
}

}  // namespace bw
