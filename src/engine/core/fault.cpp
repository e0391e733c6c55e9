/*
 * Builds the readable messages behind the engine's Fault exceptions.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace bw {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on null the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Looks only before the first `<`, so `bw::List<bw::Vec2>` becomes `List<bw::Vec2>`.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // The asterisk.
    throw Fault(fmt::format("used an empty reference to {}", name));
}

void ThrowBadIndex(long long index, size_t count) {
    throw Fault(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace bw
