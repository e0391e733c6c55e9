/*
 * Keeps the table through which component types are found by name.
 */
#include "engine/scene/schema.h"

#include <map>

namespace bw {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    // Built on first call, because BW_COMPONENT registers from static initialisers, whose order
    // across source files is not fixed.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& info, Create create, Describe describe, uint16_t hooks)
    : info(info), name(TypeName(info)), create(create), hooks(hooks) {
    describe(members);
}

bool RegisterComponent(const ComponentType& type) {
    // The key is a view into the type's own name, so the type must outlive the table; TypeOf keeps
    // it in a static.
    if (!Registry().emplace(type.name, &type).second) throw Fault(type.name + " is registered twice");
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentTypes() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

}  // namespace bw
