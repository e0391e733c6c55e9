#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/field.h"

namespace bw {

/// Handed to a class's static `Describe`, which lists what content may set and call:
///
///     static void Describe(Schema<Door>& s) {
///         s.Inherit<Mechanism>();
///         s.Required("stops", &Door::stops).Count(2);
///         s.Optional("speed", &Door::speed).Min(0);
///         s.Method("Open", &Door::Open);
///     }
///
/// Declared fields are the ones that a copy keeps; all others start from their initialisers. A class with
/// nothing to add to its base needs no `Describe`.
template <class T>
class Schema {
    // A component's members are kept as members of Component, so that fields of one type share their code.
    using Holder = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

public:
    explicit Schema(Members& members) : members_(members) {}

    /// Takes over the fields and methods of a base class.
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Run(&Base::Describe);
    }

    template <class V, class Owner>
    Field& Required(const char* name, V Owner::*member) {
        return Add<V>(name, member, true);
    }

    template <class V, class Owner>
    Field& Optional(const char* name, V Owner::*member) {
        return Add<V>(name, member, false);
    }

    /// Makes a method callable by name from events, animations and delayed calls.
    template <class Owner, class... Params>
    void Method(const char* name, void (Owner::*method)(Params...)) {
        void (T::*own)(Params...) = method;
        if constexpr (sizeof...(Params) == 0) {
            members_.AddMethod(name, static_cast<void (Component::*)()>(own));
        } else {
            members_.AddMethod(
                {name, {KindOf<Params>()...}, [own](Component& target, std::span<const Argument> arguments) {
                     Call(static_cast<T&>(target), own, arguments, std::index_sequence_for<Params...>());
                 }});
        }
    }

private:
    template <class Described>
    void Run(void (*describe)(Schema<Described>&)) {
        Schema<Described> schema(members_);
        describe(schema);
    }

    template <class V>
    Field& Add(const char* name, V T::*member, bool required) {
        return members_.AddField(
            std::unique_ptr<Field>(new MemberField<Holder, V>(static_cast<V Holder::*>(member))), name,
            required);
    }

    template <class... Params, size_t... I>
    static void Call(T& target, void (T::*method)(Params...), std::span<const Argument> arguments,
                     std::index_sequence<I...>) {
        (target.*
         method)(static_cast<std::remove_cvref_t<Params>>(std::get<ArgumentType<Params>>(arguments[I]))...);
    }

    Members& members_;
};

/// What the engine knows about a component class.
struct ComponentType {
    using Create = std::unique_ptr<Component> (*)();
    using Describe = void (*)(Members&);

    ComponentType(const std::type_info& info, Create create, Describe describe, uint16_t hooks);

    const std::type_info& info;
    std::string name;
    Create create;
    uint16_t hooks;  ///< One bit for each Hook that the class overrides.
    Members members;
};

template <class T>
constexpr uint16_t HooksOf() {
    uint16_t hooks = 0;
    // A callback that is not overridden is still a member of Component, and says so in its type.
#define BW_HOOK(hook, method)                                                                       \
    if (!requires { requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; }) \
    hooks |= 1 << static_cast<int>(Hook::hook)
    BW_HOOK(Update, Update);
    BW_HOOK(LateUpdate, LateUpdate);
    BW_HOOK(FixedUpdate, FixedUpdate);
    BW_HOOK(PoseChanged, OnPoseChanged);
    BW_HOOK(CollisionEnter, OnCollisionEnter);
    BW_HOOK(CollisionStay, OnCollisionStay);
    BW_HOOK(CollisionExit, OnCollisionExit);
    BW_HOOK(TriggerEnter, OnTriggerEnter);
    BW_HOOK(TriggerStay, OnTriggerStay);
    BW_HOOK(TriggerExit, OnTriggerExit);
#undef BW_HOOK
    return hooks;
}

template <class T>
const ComponentType& TypeOf() {
    static const ComponentType type(
        typeid(T), [] { return std::unique_ptr<Component>(new T()); },
        [](Members& members) { Schema<T>(members).template Inherit<T>(); }, HooksOf<T>());
    return type;
}

/// Lets content name the type. Use `BW_COMPONENT`.
bool RegisterComponent(const ComponentType& type);
/// Null for an unknown name.
const ComponentType* FindComponentType(std::string_view name);
/// Sorted by name.
std::vector<const ComponentType*> ComponentTypes();

}  // namespace bw

/// Registers a component class under its own name. Write it once, in the class's source file.
#define BW_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = ::bw::RegisterComponent(::bw::TypeOf<Class>())
