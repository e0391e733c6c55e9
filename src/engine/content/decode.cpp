/*
 * Turns nodes of a content file into typed field values through overloads of Decode, and throws a
 * ContentError at the node's place when a value does not fit. Plain values need the node alone,
 * layers also need the Content, and object references need the owner and root that the Decoder
 * carries. References go through Resolve, which searches outward from the owner, so the object
 * tree has to stand before they are read. ResolveHolder is the same search narrowed to objects
 * with a certain component.
 */
#include "engine/content/decode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/content/content.h"
#include "engine/core/parse.h"

namespace bw {
namespace {

/// The shallowest objects in `scope` that match, leaving out the branch `searched`.
std::vector<Object*> NearestIn(Object& scope, const Object* searched, const Decoder::Filter& matches) {
    // Goes down level by level and stops at the first depth with a match, so two results are
    // equally near and the name is ambiguous. `scope` itself is depth zero.
    std::vector<Object*> level{&scope};
    std::vector<Object*> found;
    while (!level.empty()) {
        std::ranges::copy_if(level, std::back_inserter(found),
                             [&](const Object* object) { return matches(*object); });
        if (!found.empty()) break;
        for (const Object* object : std::exchange(level, {})) {
            for (int i = 0; i < object->ChildCount(); ++i) {
                if (Object* child = object->Child(i); child != searched) level.push_back(child);
            }
        }
    }
    return found;
}

}  // namespace

Object& Decoder::Resolve(const Node& where, std::string_view reference, const Filter& accepts,
                         std::string_view wanted) const {
    if (!owner) where.Fail("objects cannot be named here");
    const auto fits = [&](const Object& object) { return !accepts || accepts(object); };

    // Leading "self" and ".." pin the search to one branch.
    Object* scope = owner;
    const Object* limit = root;
    std::string_view path = reference;
    // Each ".." moves the start one parent up, and both steps set the limit to where it then
    // stands: from Hall/Door, "../Lamp" looks for "Lamp" in Hall and no higher. The cut is one
    // longer than the step to take its slash; the minimum covers a last step without one.
    for (const std::string_view step : Split(reference, '/')) {
        if (step != "self" && step != "..") break;
        if (step == ".." && scope == root) where.Fail(fmt::format("'{}' leads out of the file", reference));
        if (step == "..") scope = scope->Parent();
        limit = scope;
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    // Nothing remains after a bare "self" or "..", which mean the scope itself. An empty reference
    // falls through to the error at the end.
    if (path.empty() && !reference.empty() && fits(*scope)) return *scope;

    const Filter matches = [&](const Object& object) { return object.MatchesPath(path) && fits(object); };
    // With the owner at Root/B/C this searches C, then B without C, then Root without B, so a
    // match in a nearer branch wins over one farther out. The loop ends once the limit has been
    // searched, before the parent above it is touched.
    for (const Object* searched = nullptr; !path.empty() && searched != limit;
         searched = std::exchange(scope, scope->Parent())) {
        const std::vector<Object*> found = NearestIn(*scope, searched, matches);
        if (found.size() == 1) return *found[0];
        if (found.size() > 1) {
            where.Fail(fmt::format("'{}' could be {} or {}", reference, found[0]->Path(), found[1]->Path()));
        }
    }
    where.Fail(fmt::format("there is no object '{}'{}{} for {}", reference, wanted.empty() ? "" : " with ",
                           wanted, owner->Path()));
}

Object& Decoder::ResolveHolder(const Node& where, bool (*holds)(const Object&),
                               const std::type_info& type) const {
    return Resolve(where, where.AsText(), holds, "a " + TypeName(type));
}

void Decode(const Node& node, const Decoder&, bool& value) {
    value = node.AsBool();
}
void Decode(const Node& node, const Decoder&, int& value) {
    value = node.AsInt();
}
void Decode(const Node& node, const Decoder&, float& value) {
    value = node.AsFloat();
}
void Decode(const Node& node, const Decoder&, std::string& value) {
    value = node.AsText();
}

void Decode(const Node& node, const Decoder&, Vec2& value) {
    if (node.IsScalar()) {
        value = Vec2(node.AsFloat());
        return;
    }
    if (node.AsList().size() != 2) node.Fail("expected [x, y]");
    value = {node.items[0].AsFloat(), node.items[1].AsFloat()};
}

void Decode(const Node& node, const Decoder&, Color& value) {
    if (node.IsList() && (node.items.size() == 3 || node.items.size() == 4)) {
        const auto channel = [&](size_t i) { return i < node.items.size() ? node.items[i].AsFloat() : 1.f; };
        value = {channel(0), channel(1), channel(2), channel(3)};
        return;
    }
    // Six digits gain an opaque alpha, so one length check serves both forms.
    const std::string digits = node.text.size() == 7 ? node.text + "ff" : node.text;
    const char* end = digits.data() + digits.size();
    unsigned rgba = 0;
    // The conversion stops at the first character that is no hex digit, so an end short of the
    // last one reveals a bad digit.
    if (digits.size() != 9 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
        node.Fail(R"(expected a colour: "#rrggbb", "#rrggbbaa" or [r, g, b, a])");
    }
    // "#ff800080" gives the colour 0xff8000 and an alpha of 128 / 255, about 0.5.
    value = Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 255) / 255);
}

void Decode(const Node& node, const Decoder& decoder, LayerMask& value) {
    if (node.IsScalar()) {
        value = node.text == "all" ? LayerMask{} : LayerMask::Only(decoder.content.Layer(node));
        return;
    }
    // A default mask has every bit set, so the union must start from zero. Layers 1 and 3 give 2 |
    // 8 = 10; an empty list leaves no layer.
    value = {0};
    for (const Node& layer : node.AsList()) value = value | LayerMask::Only(decoder.content.Layer(layer));
}

void Decode(const Node& node, const Decoder& decoder, Ref<Object>& value) {
    value = node.AsText() == "none" ? nullptr : &decoder.Resolve(node, node.text);
}

int DecodeChoice(const Node& node, const std::vector<std::string_view>& names) {
    // The position found becomes the enum's value by a plain cast, so the names must stand in the
    // order of the values, counted from zero.
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end())
        node.Fail(fmt::format("'{}' is not one of {}", node.text, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace bw
