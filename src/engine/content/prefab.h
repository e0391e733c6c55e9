#pragma once

#include <string>
#include <string_view>

#include "engine/content/decode.h"

namespace bw {

/// Builds the object tree of a content file ("levels/Block/Level 3.yaml") as the last child of `parent`
/// (none: the top of the scene). On any mistake in the file it throws a ContentError and leaves nothing
/// behind.
Ref<Object> Instantiate(std::string_view path, Object* parent = nullptr);
/// The same, but the root stays inactive whatever the file says, so no callback but `OnLoad` has run.
Ref<Object> InstantiateHidden(std::string_view path, Object* parent = nullptr);

/// A field that names a file under "prefabs/", such as `effects/smoke`.
struct Prefab {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    Ref<Object> Instantiate(Object* parent = nullptr) const { return bw::Instantiate(path, parent); }
};

void Decode(const Node& node, const Decoder& decoder, Prefab& value);

}  // namespace bw
