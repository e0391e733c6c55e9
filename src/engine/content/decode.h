#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/content/node.h"
#include "engine/core/enum.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace bw {

class Content;

/// What reading a field may need beside its text. To make a new type usable as a field, declare
/// `void Decode(const Node&, const Decoder&, YourType&)` beside it.
struct Decoder {
    Content& content;
    Object* owner = nullptr;  ///< The object whose component is being read; none in a plain data file.
    Object* root = nullptr;   ///< The top of the file's tree, beyond which no reference reaches.

    using Filter = std::function<bool(const Object&)>;

    /// The object that a reference names: "self", "..", a name, or "Ancestor/Name". Of several objects of
    /// that name it takes the nearest to the owner that `accepts` lets through; `wanted` is for the message.
    Object& Resolve(const Node& where, std::string_view reference, const Filter& accepts = {},
                    std::string_view wanted = {}) const;
    /// The same for an object that holds a component of that type.
    Object& ResolveHolder(const Node& where, bool (*holds)(const Object&), const std::type_info& type) const;
};

/// A set of layers, written as a list of layer names or numbers, or as "all".
struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
};

void Decode(const Node& node, const Decoder&, bool& value);
void Decode(const Node& node, const Decoder&, int& value);
void Decode(const Node& node, const Decoder&, float& value);
void Decode(const Node& node, const Decoder&, std::string& value);
/// `[x, y]`, or one number for both.
void Decode(const Node& node, const Decoder&, Vec2& value);
/// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`.
void Decode(const Node& node, const Decoder&, Color& value);
void Decode(const Node& node, const Decoder& decoder, LayerMask& value);
/// An object by name; "none" leaves the reference empty.
void Decode(const Node& node, const Decoder& decoder, Ref<Object>& value);

int DecodeChoice(const Node& node, const std::vector<std::string_view>& names);

template <NamedEnum E>
void Decode(const Node& node, const Decoder&, E& value) {
    value = static_cast<E>(DecodeChoice(node, EnumNames<E>()));
}

/// A component by the name of its object.
template <class T>
void Decode(const Node& node, const Decoder& decoder, Ref<T>& value) {
    if (node.AsText() == "none") {
        value = nullptr;
        return;
    }
    const auto holds = [](const Object& object) { return object.GetComponent<T>() != nullptr; };
    value = decoder.ResolveHolder(node, holds, typeid(T)).template GetComponent<T>();
}

template <class T>
void Decode(const Node& node, const Decoder& decoder, List<T>& values) {
    values.clear();
    for (const Node& item : node.AsList()) {
        T value{};
        Decode(item, decoder, value);
        values.push_back(std::move(value));
    }
}

template <class T>
void Decode(const Node& node, const Decoder& decoder, std::optional<T>& value) {
    Decode(node, decoder, value.emplace());
}

}  // namespace bw
