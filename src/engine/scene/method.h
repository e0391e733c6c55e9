#pragma once

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

/// A value that content or an event can hand to a method.
using Argument = std::variant<bool, int, float, std::string, Ref<Object>>;

/// In the order of Argument's alternatives.
enum class ArgumentKind { Bool, Int, Float, Text, Object };

/// The alternative that carries a parameter of type P; enumerations travel as their number.
template <class P, class Plain = std::remove_cvref_t<P>>
using ArgumentType = std::conditional_t<std::is_enum_v<Plain>, int, Plain>;

template <class P>
constexpr ArgumentKind KindOf() {
    using A = ArgumentType<P>;
    if constexpr (std::is_same_v<A, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<A, int>)
        return ArgumentKind::Int;
    else if constexpr (std::is_same_v<A, float>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<A, std::string>)
        return ArgumentKind::Text;
    else {
        static_assert(std::is_same_v<A, Ref<Object>>,
                      "bound methods take bool, int, float, string or Ref<Object>");
        return ArgumentKind::Object;
    }
}

/// A method that events, animations and delayed calls can reach by name.
struct MethodInfo {
    std::string name;
    std::vector<ArgumentKind> parameters;
    /// Arguments beyond the parameters are ignored.
    std::function<void(Component&, std::span<const Argument>)> call;
};

}  // namespace bw
