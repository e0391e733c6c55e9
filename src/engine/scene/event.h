#pragma once

#include <functional>
#include <span>

#include "engine/content/decode.h"
#include "engine/scene/method.h"

namespace bw {

class CopyMap;

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    bool HasHandlers() const { return !bindings_.empty() || !listeners_.empty(); }
    /// Ends everything that `owner` has added.
    void Remove(const Component* owner);

    /// Takes over the content's bindings for a copied component. Listeners added by code stay behind.
    void CopyBindings(const EventBase& original, const CopyMap& copies);

protected:
    using Listener = std::function<void(std::span<const Argument>)>;

    void Bind(const Node& node, const Decoder& decoder, const std::vector<ArgumentKind>& raised);
    void Listen(Component* owner, Listener listener);
    void Raise(std::span<const Argument> arguments) const;

private:
    struct Binding {
        Ref<Object> object;
        Ref<Component> component;            ///< Empty for the object's own `SetActive`.
        const MethodInfo* method = nullptr;  ///< Likewise.
        std::vector<Argument> arguments;     ///< Empty when the event's own are passed on.
    };
    struct Subscription {
        Ref<Component> owner;
        Listener listener;
    };

    static Binding ReadBinding(const Node& node, const Decoder& decoder,
                               const std::vector<ArgumentKind>& raised);

    std::vector<Binding> bindings_;
    std::vector<Subscription> listeners_;
};

/// A list of handlers. As a declared field, content binds it: `onClick: Home.PlayNow`, or a list such as
/// `[Door.SetActive(false), Host.Win]`. Code subscribes with `Add`. Calling it with no handler does nothing.
template <class... Args>
class Event : public EventBase {
public:
    /// The listener is dropped when `owner` is destroyed.
    template <class Call>
    void Add(Component* owner, Call call) {
        Listen(owner, [call](std::span<const Argument> arguments) {
            Unpack(call, arguments, std::index_sequence_for<Args...>());
        });
    }

    void operator()(Args... args) const {
        const std::array<Argument, sizeof...(Args)> arguments{
            Argument(static_cast<ArgumentType<Args>>(args))...};
        Raise(arguments);
    }

    friend void Decode(const Node& node, const Decoder& decoder, Event& event) {
        event.Bind(node, decoder, {KindOf<Args>()...});
    }

private:
    template <class Call, size_t... I>
    static void Unpack(const Call& call, [[maybe_unused]] std::span<const Argument> arguments,
                       std::index_sequence<I...>) {
        call(static_cast<Args>(std::get<ArgumentType<Args>>(arguments[I]))...);
    }
};

}  // namespace bw
